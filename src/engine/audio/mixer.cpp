#include "engine/audio/mixer.h"

namespace vorrel {
namespace {

constexpr std::size_t voiceLimit = 40;
constexpr int voicesPerSound = 4;

// A sound that was held up by its rendering starts from the top; one that is later than this joins in where it is.
constexpr double lateStart = 0.15;

bool IsSustained(const VoiceRequest& request)
{
    return request.loops || request.playback.clip->IsStreamed();
}

/// One-shots die away, so the less of one is left, the less it would be missed.
double Importance(const VoiceRequest& request)
{
    const Playback& playback = request.playback;
    if (playback.clip->IsStreamed())
        return std::numeric_limits<double>::max(); // It could not take up its place again.
    return request.Loudness() * (IsSustained(request) ? 1.0 : 1.0 - playback.position / playback.clip->Length());
}

void KeepTheMostImportant(std::vector<VoiceRequest>& requests)
{
    std::ranges::stable_sort(requests, std::greater(), Importance);
    std::unordered_map<const AudioClip*, int> repeats;
    std::erase_if(requests,
                  [&](const auto& request) { return ++repeats[request.playback.clip.get()] > voicesPerSound; });
    requests.resize(std::min(requests.size(), voiceLimit));
}

} // namespace

void Mixer::Update(std::vector<VoiceRequest> requests, float seconds)
{
    KeepTheMostImportant(requests);

    auto previous = std::exchange(voices, {});
    for (const VoiceRequest& request : requests) {
        std::unique_ptr<Voice> voice = std::move(previous[request.playback.id]);
        if (!voice)
            voice = StartVoice(request.playback);
        if (voice) {
            voice->Follow(request, seconds);
            voices[request.playback.id] = std::move(voice);
        }
    }

    for (auto& [id, voice] : previous) {
        if (voice)
            fading.push_back(std::move(voice));
    }
    std::erase_if(fading, [&](const auto& voice) { return voice->FadeOut(seconds); });
}

std::unique_ptr<Voice> Mixer::StartVoice(const Playback& playback)
{
    if (playback.clip->IsStreamed())
        return std::make_unique<Voice>(playback.clip, device->IsLoopback());
    const ALuint buffer = bank.BufferOf(playback.clip, device->IsLoopback());
    if (buffer == AL_NONE)
        return nullptr;
    return std::make_unique<Voice>(buffer, playback.position < lateStart ? 0.0 : playback.position);
}

} // namespace vorrel
