#pragma once
// The Christmas pass's rules of a match result: the pass's fragments and the boost coins.
struct MatchResult;

// Subscribes both rules to MatchResult::Posted, once however often it is called.
void RegisterXmasResultRules();

// A counted offline match adds its kills to the pass once the pass shows (in review, or
// from the ladder step the remote tuning names).
void ApplyXmasPassResult(MatchResult& result);
// While boost matches remain or the double-coin item is on, the picked coins count twice;
// a boost match is spent.
void ApplyBoostCoinResult(MatchResult& result);
