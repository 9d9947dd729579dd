#pragma once
// Meta's rules of a match result: the ladder (level, win and lose streaks, the map's heads)
// and the relic map (its tutorial matches, the trial blade, the map played last).
struct MatchResult;

// Subscribes both rules to MatchResult::Posted, once however often it is called.
void RegisterMatchResultRules();

// A match that counts moves the level and streaks (not a room match) and adds its heads to
// its map's ladder.
void ApplyLadderResult(MatchResult& result);
// A counted offline match outside the relic map remembers its map; one on the relic map
// spends a tutorial match and a trial match of the trial blade, which is tried when none
// are left.
void ApplyRelicResult(MatchResult& result);
