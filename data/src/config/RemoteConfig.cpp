/*
 * Returns the game service's config, or one shared default-built object when the service has none.
 */
#include "data/config/RemoteConfig.h"

#include "data/config/FirebaseConfig.h"
#include "data/ports/GameServicePort.h"

const FirebaseConfig& CurrentRemoteConfig() {
    static const FirebaseConfig defaults;
    const FirebaseConfig* set = engine::Port<GameServicePort>::Get().RemoteConfig();
    return set ? *set : defaults;
}
