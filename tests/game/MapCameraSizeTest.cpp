// A map file whose camera size is not above 0 is logged with the map and the file and gets the
// default size.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "game/match/MapDefinition.h"

namespace {

TEST(MapCameraSizeTest, ACameraSizeNotAboveZeroIsLoggedAndDefaulted) {
    struct Case {
        const char* size;
        float want;
        bool logged;
    };
    const float fallback = MapDefinition{}.CameraSize;
    for (const Case& c : {Case{"0", fallback, true}, Case{"-5", fallback, true}, Case{"-0.01", fallback, true},
                          Case{"14", 14, false}, Case{"0.5", 0.5f, false}}) {
        const std::string text = std::string(R"({"Id":"reef","CameraSize":)") + c.size + "}";
        engine::log::Capture cap;
        MapDefinition def = MapDefinition::Read(text, "reef", "maps/reef.json");
        EXPECT_EQ(def.CameraSize, c.want) << c.size;
        EXPECT_EQ(cap.Contains(std::string("MapDefinition:: map \"reef\" (maps/reef.json): CameraSize is ") + c.size),
                  c.logged)
            << c.size;
    }
}

}  // namespace
