#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// What an enemy cries out. Pick one of a list at random.
struct Voices {
    std::vector<AudioClipPtr> damaged;
    std::vector<AudioClipPtr> dead;
};

const Voices& SheepVoices();
const Voices& PandaCarVoices();
const Voices& RabbitVoices();
const Voices& CowVoices();
const Voices& ElephantVoices();
const Voices& HorseVoices();
const Voices& ZebraVoices();
const Voices& DunkleosteusVoices();
const Voices& EelVoices();
const Voices& BigSaruVoices();
const Voices& CivilMaleVoices();
const Voices& CivilFemaleVoices();

} // namespace vorrel::sounds
