#pragma once

#include "engine/render/mesh.h"

/// The wearables that are not plain guns, each modelled to sit on the deer at its own mount, facing +Z.
namespace vorrel::models {

MeshPtr Chainsaw();       ///< Held across the mouth; the bar points +Z.
MeshPtr SawChain();       ///< The chain alone, for its scrolling texture.
MeshPtr Boot();           ///< One sneaker, for a hoof.
MeshPtr JetPack();        ///< Two tanks and nozzles pointing down.
MeshPtr Booster();        ///< One jump booster for a haunch, nozzle down.
MeshPtr BoosterHarness(); ///< The strap over the rump that holds a booster on either haunch, 0.2 m out.
/// The gun, if any, with a post from its middle down to `foot`, where it is fixed, and a collar where it goes in.
MeshPtr OnBracket(const MeshPtr& gun, const Vec3& foot);
MeshPtr Jukebox();     ///< An arched music box for the back.
MeshPtr Fish();        ///< A fat fish lying on the head, nose forward.
MeshPtr Snorkel();     ///< A bent tube with a mouthpiece.
MeshPtr DragonMask();  ///< A festival dragon's head, worn over the deer's; the jaw is apart.
MeshPtr DragonJaw();   ///< Hinged at its back edge.
MeshPtr PowerBadge();  ///< A red star with a fist: maximum power.
MeshPtr ShieldBadge(); ///< A blue shield ring: no damage.
MeshPtr RocketPod();   ///< A box of six tubes, opening +Z.
MeshPtr BatteryPack(); ///< The lightning gun's tank on the back.
MeshPtr Key();         ///< A large gold key.
MeshPtr TreasureChestBottom(int look);
MeshPtr TreasureChestTop(int look);
MeshPtr Coin();
MeshPtr Katana();
MeshPtr Lightsaber();
MeshPtr LightsaberBlade();

constexpr int chestLooks = 3;

} // namespace vorrel::models
