#pragma once

namespace vorrel {

class SceneObject;

/// The builders of the effects' templates. Each effect goes off around its object and then removes it.
namespace effects {

// Blows
void Kick(SceneObject& effect);
void CarCrash(SceneObject& effect);
void Punch(SceneObject& effect);
void FinishingPunch(SceneObject& effect);
void AntlerStrike(SceneObject& effect);
void EnemyBlow(SceneObject& effect);
void SaberCut(SceneObject& effect);
void Splash(SceneObject& effect);

// Shots
void BulletHit(SceneObject& effect);
void RabbitShotHit(SceneObject& effect);
void RobotShotHit(SceneObject& effect);
void BeamHit(SceneObject& effect);
void BigBeamHit(SceneObject& effect);

// Explosions
void SmallExplosion(SceneObject& effect);
void MediumExplosion(SceneObject& effect);
void LargeExplosion(SceneObject& effect);
void GrenadeExplosion(SceneObject& effect);
void LightningExplosion(SceneObject& effect);

// Summons
void RedCowSummon(SceneObject& effect);
void BlueCowSummon(SceneObject& effect);
void SheepSummon(SceneObject& effect);

} // namespace effects
} // namespace vorrel
