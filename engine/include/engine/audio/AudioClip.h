#pragma once
// A named buffer of sound: interleaved float samples in [-1, 1], mono or stereo. The
// samples may be made on first use (a synthesized clip pays for its synthesis when it first
// plays, not when it is listed); like every clip this is used on the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    static constexpr int kDefaultRate = 44100;

    using MakeSamples = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    // A clip whose samples `make` produces when they are first needed.
    AudioClip(std::string name, int sampleRate, int channels, MakeSamples make);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                const std::vector<int16_t>& samples);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int channels() const { return channels_; }
    size_t samples() const { return data().size() / static_cast<size_t>(channels_); }  // frames
    float length() const { return static_cast<float>(samples()) / static_cast<float>(rate_); }
    const std::vector<float>& data() const {
        if (make_) Fill();
        return data_;
    }
    // False until a deferred clip's samples are made.
    bool IsMade() const { return !make_; }
    // Root mean square of all samples.
    float Rms() const;
    float Peak() const;

private:
    void Fill() const;

    std::string name_;
    int rate_;
    int channels_;
    mutable std::vector<float> data_;
    mutable MakeSamples make_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
