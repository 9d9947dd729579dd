// The downloaded spreadsheets (ladder and snowball tuning) as the download path reads them:
// saved as a file in the data folder, then read as CSV into records, strictly.
#include "FuzzSupport.h"

#include "data/config/CsvReader.h"
#include "data/config/ProgressionDataConfig.h"
#include "data/config/SnowBallDataConfig.h"

std::vector<fuzz::Seed> fuzz::Seeds() {
    std::vector<Seed> out;
    for (const char* ext : {".csv", ".txt"}) AddSeedFiles(out, "sheet", ext);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const auto file = fuzz::Scratch() / "Sheet.text";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    auto ladder = CsvUtil::LoadObjects<ProgressUnlockInOrder>(file, true);
    auto snow = CsvUtil::LoadObjects<SnowBallData>(file, true);
    auto loose = CsvUtil::LoadObjects<SnowBallData>(file, false);
    auto pairs = TinyReader::GetHorizontalData(fuzz::Text(data, size), ':');
    (void)ladder;
    (void)snow;
    (void)loose;
    (void)pairs;
    return 0;
}
