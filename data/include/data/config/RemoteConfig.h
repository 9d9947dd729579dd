#pragma once
// The one remote-configuration record every module reads: GameService.FirebaseRemoteConfig
// once the start-up has set it, else the built-in defaults.
struct FirebaseConfig;

const FirebaseConfig& CurrentRemoteConfig();
