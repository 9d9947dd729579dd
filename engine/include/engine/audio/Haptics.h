#pragma once
// Vibration feedback. The desktop has no device: calls are logged.
namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

class Haptics {
public:
    // Logs "Haptics: impact Light|Medium|Heavy" (when enabled).
    static void Impact(HapticImpact style);
    static inline bool enabled = true;
    static int count();  // impacts since start, for tests
};

}  // namespace engine
