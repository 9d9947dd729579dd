// The string tables and screen templates refuse text nested past the parse limit with an error
// naming the file, and keep their fallback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "engine/ui/TemplateLoader.h"
#include "framework/services/StringTableReader.h"
#include "support/EngineFixture.h"

namespace {

class TextReadersDepthTest : public EngineTest {};

TEST_F(TextReadersDepthTest, DeepFilesAreRefusedByEveryTextReader) {
    // The process id keeps test runs that go on at the same time from sharing or deleting one
    // another's directory.
    auto dir = std::filesystem::temp_directory_path() / ("skewersea_depth_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The brackets are balanced, so depth is the sole reason to refuse the text: 20000 levels
    // against a limit of 128. The plain pair "b" after them would show up as an entry if a reader
    // kept part of the file.
    const std::string deep = "{\"a\":" + std::string(20000, '[') + std::string(20000, ']') + ",\"b\":\"x\"}";
    struct Case {
        const char* reader;
        std::function<bool(const std::filesystem::path&)> refused;  // and its fallback kept
        const char* logged;
    };
    std::vector<Case> cases = {
        {"string table",
         [](const std::filesystem::path& p) {
             // Both halves matter: an error must be reported and no entry may be left over from
             // the half-read text.
             StringTable t = StringTableReader::ReadFile(p, "Localizatiion", "EN");
             return !t.error.empty() && t.entries.empty();
         },
         "not loaded"},
        {"screen template", [](const std::filesystem::path& p) { return engine::ui::TemplateLoader::Load(p.string()) == nullptr; },
         "is not readable JSON"},
    };
    for (const auto& c : cases) {
        auto file = dir / (std::string(c.reader) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the reader opens it.
        std::ofstream(file) << deep;
        // A new capture per case, so one reader's messages cannot satisfy the checks for the next.
        engine::log::Capture cap;
        EXPECT_TRUE(c.refused(file)) << c.reader;
        EXPECT_TRUE(cap.Contains("JSON parse error in '" + file.string() + "': nested deeper than 128")) << c.reader;
        EXPECT_TRUE(cap.Contains(c.logged)) << c.reader;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
