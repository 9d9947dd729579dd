/*
 * Holds audio as a flat list of float samples for one or two channels. The samples come either
 * ready made or from a function that Fill runs later to produce them. Both paths cut the list to
 * whole frames, and Rms and Peak measure across all channels together.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate),
      channels_(std::clamp(channels, 1, 2)), data_(std::move(samples)) {
    // Drops a trailing partial frame: 5 stereo samples become 4. The clamp on channels_ keeps the
    // divisor at 1 or 2.
    data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, MakeSamples make)
    : name_(std::move(name)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate),
      channels_(std::clamp(channels, 1, 2)), make_(std::move(make)) {}

void AudioClip::Fill() const {
    // Moving the function out and nulling the member releases its captures when Fill returns.
    MakeSamples make = std::move(make_);
    make_ = nullptr;
    data_ = make();
    data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                                                const std::vector<int16_t>& samples) {
    std::vector<float> f(samples.size());
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(f));
}

float AudioClip::Rms() const {
    const auto& d = data();
    if (d.empty()) return 0;
    double s = 0;
    for (float v : d) s += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(s / static_cast<double>(d.size())));
}

float AudioClip::Peak() const {
    float p = 0;
    for (float v : data()) p = std::max(p, std::fabs(v));
    return p;
}

}  // namespace engine::audio
