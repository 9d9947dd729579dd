/*
 * Builds a list of bot names with their countries and hands out parts of it. RandomNewBotName
 * makes ten country picks and takes up to two unused names for each; both getters only read the
 * list it left, so they return nothing before its first run.
 */
#include "data/config/BotNameConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/util/TextCase.h"

namespace {
using fw::Lower;
using fw::Upper;
const BotName* FindCountry(const std::vector<BotName>& list, const std::string& lowerCountry) {
    for (const auto& b : list)
        if (Lower(b.Country) == lowerCountry) return &b;
    return nullptr;
}
}  // namespace

// The argument is ignored. Each call starts from an empty list and ends with at most 20 entries.
void BotNameConfig::RandomNewBotName(const std::string&) {
    auto& rnd = engine::Random::Global();
    botNameList.clear();
    std::vector<std::string> used;
    for (int pick = 0; pick < 10; ++pick) {
        std::string country;
        bool haveCountry = false;
        std::vector<std::string> candidates;
        // About one pick in five goes straight to "cn", which the uniform draw below can also
        // choose.
        if (rnd.Range(0, 100) < 20) {
            country = "cn";
            haveCountry = true;
            if (const auto* b = FindCountry(BotNameList, "cn"))
                candidates.insert(candidates.end(), b->NameList.begin(), b->NameList.end());
        }
        if (!haveCountry && !BotNameList.empty()) {
            const auto& b = BotNameList[rnd.Below(static_cast<uint32_t>(BotNameList.size()))];
            country = b.Country;
            // Looking the country up again, instead of using b, means that a country listed twice
            // takes its names from its first entry.
            if (const auto* first = FindCountry(BotNameList, Lower(country)))
                candidates.insert(candidates.end(), first->NameList.begin(), first->NameList.end());
        }
        // The fallback supplies only names; country keeps the value drawn above and is what gets
        // stored.
        if (candidates.empty())
            if (const auto* us = FindCountry(BotNameList, "us"))
                candidates.insert(candidates.end(), us->NameList.begin(), us->NameList.end());
        // Drops names taken by earlier picks, compared by exact text; the erase in the loop below
        // covers this pick.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](const std::string& n) {
                                            return std::find(used.begin(), used.end(), n) != used.end();
                                        }),
                         candidates.end());
        for (int k = 0; k < 2; ++k) {
            if (candidates.empty()) {
                engine::log::Error("RandomNewBotName:: no unused name left for country '{}'", country);
                break;
            }
            auto i = rnd.Below(static_cast<uint32_t>(candidates.size()));
            std::string name = candidates[i];
            candidates.erase(candidates.begin() + i);
            used.push_back(name);
            botNameList.push_back(NameInfo{name, Upper(country)});
        }
    }
}

std::vector<NameInfo> BotNameConfig::GetDistinctBotName() const {
    std::vector<NameInfo> out;
    // Takes entries 0, 2, 4 and so on: with two names from each pick, that is one name per pick,
    // 10 out of 20.
    for (std::size_t i = 0; i < botNameList.size(); i += 2) out.push_back(botNameList[i]);
    return out;
}

std::vector<NameInfo> BotNameConfig::GetDistinctBotName(int totalBot) const {
    std::vector<NameInfo> out;
    // The index is cast to int so that a negative totalBot gives an empty list; an unsigned
    // comparison would turn it into a huge limit.
    for (std::size_t i = 0; i < botNameList.size() && static_cast<int>(i) < totalBot; ++i) out.push_back(botNameList[i]);
    return out;
}
