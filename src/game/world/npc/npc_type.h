#pragma once

namespace vorrel {

/// The kinds of townsfolk and animals. Each kind has its own food and its own standing with the city.
enum class NPCType { Rabbit, Penguin, Human, Elephant, Hippo, Cow, Panda };

constexpr int npcTypeCount = int(NPCType::Panda) + 1;

/// What a scheduled character is doing with its day.
enum class CharacterState { None, GoSchool, GoMyDesk, InClass, GoLunch, AfterSchool, Sumo, Soccer, GoShopping, Idle };

namespace EnumExtend {

/// Running after the ball.
constexpr bool isChaseState(CharacterState state)
{
    return state == CharacterState::Sumo || state == CharacterState::Soccer;
}

/// On the way to a place of the day.
constexpr bool isGoDestination(CharacterState state)
{
    using enum CharacterState;
    return state == GoSchool || state == GoMyDesk || state == GoLunch || state == GoShopping;
}

/// Too busy to hunt or to notice a hunter.
constexpr bool isPeace(CharacterState state)
{
    using enum CharacterState;
    return state == GoSchool || state == GoMyDesk || state == InClass || state == Sumo;
}

} // namespace EnumExtend
} // namespace vorrel
