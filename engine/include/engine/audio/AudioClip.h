#pragma once
// A named buffer of sound: interleaved float samples in [-1, 1], mono or stereo.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    static constexpr int kDefaultRate = 44100;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                const std::vector<int16_t>& samples);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int channels() const { return channels_; }
    size_t samples() const { return channels_ > 0 ? data_.size() / static_cast<size_t>(channels_) : 0; }  // frames
    float length() const { return rate_ > 0 ? static_cast<float>(samples()) / static_cast<float>(rate_) : 0; }
    const std::vector<float>& data() const { return data_; }
    // Root mean square of all samples.
    float Rms() const;
    float Peak() const;

private:
    std::string name_;
    int rate_;
    int channels_;
    std::vector<float> data_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
