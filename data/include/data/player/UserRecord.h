#pragma once
// The ways code reaches the data service and the saved record, each defined once. None
// creates the service: with no live one (a test without it, shutdown, a scene unload) they
// answer nothing. A file picks the form it needs with a using-declaration
// (`using user_record::Record;`), so its calls keep their short names.
#include "data/player/UserDataService.h"

namespace user_record {
// The live data service, or nothing.
inline UserDataService* Service() { return UserDataService::TryInstance(); }
// The same, under the name the match and the offer gates use.
inline UserDataService* Data() { return Service(); }
// The saved record, or nothing (no service, or no record loaded yet).
inline UserData* Record() {
    UserDataService* s = Service();
    return s ? s->UserData() : nullptr;
}
// The same, under the name the home screens use.
inline UserData* User() { return Record(); }
}  // namespace user_record

// For callers that go on to change the record: the service only while it holds one.
namespace user_record::loaded {
inline UserDataService* Service() {
    UserDataService* s = UserDataService::TryInstance();
    return s && s->UserData() ? s : nullptr;
}
inline UserDataService* Data() { return Service(); }
}  // namespace user_record::loaded

// For callers that rely on the service (the developer panels): a missing one is logged once
// until one exists again, and a missing record each time it is asked for.
namespace user_record::required {
inline UserDataService* Service() { return UserDataService::Instance(); }
inline UserData* Record() {
    UserDataService* s = Service();
    UserData* r = s ? s->UserData() : nullptr;
    if (!r) engine::log::Error("UserDataService: no player record is loaded");
    return r;
}
}  // namespace user_record::required

// The record only while the service's handle is cached and alive: never searches the scenes,
// so it answers nothing until something else has found the service (the bots' read).
namespace user_record::cached {
inline UserData* User() {
    if (!UserDataService::IsInstanceValid()) return nullptr;
    return UserDataService::Instance()->UserData();
}
}  // namespace user_record::cached
