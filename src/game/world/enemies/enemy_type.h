/*
 * Numbers the kinds of enemy from 0 without gaps. A kind inserted in the middle would shift the
 * saved numbers after it.
 */
#pragma once

namespace vorrel {

/// Indexes the enemy table. Saved by number.
enum class EnemyType {
    Other,
    Sheep,
    Car_Panda,
    Rabbit,
    Koala_Big,
    TVMAN,
    Cow_Big,
    Elephant,
    Dunkleosteus,
    CivilMale,
    CivilFemale,
    Horse,
    Zebra,
    BossDog,
    SheepMuscle,
    Eel,
    Koala_Big_Future,
    Cow_Big_Future,
    BigSaru,
    Koala_Big_Future_Mini,
    Car_Panda_2,
    Rabbit_2,
    Deer_Future,
    You_Sheep,
    You_Sheep_Muscle,
    You_Bear,
    You_Walker,
    You_Koala,
    You_Saru,
    You_Deer_Future,
    You_Dog,
    Horse_Big,
};

// Horse_Big is 31, so this gives 32; it must name the last kind.
constexpr int enemyTypeCount = int(EnemyType::Horse_Big) + 1;

} // namespace vorrel
