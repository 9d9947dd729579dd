#pragma once
// The headless room run (--autoplay --room CODE --players N): home, the online door, the
// lobby, the room CODE joined or created, ready, and the host's Play once N players are in,
// every button pressed by a pointer click as a player's. After the match the result screen's
// Play goes back to the lobby; the road then reports where the player came back to.
#include <string>

#include "engine/Component.h"

class RoomAutoplay : public engine::Component {
public:
    struct Options {
        std::string room;   // empty: no room run
        int players = 2;
        bool launched = false;
        // "lobby" or "home" once the player is back from the room match.
        std::string returnedTo;
        // Added to the ping this client measures (a slow connection, for trying the hand-over).
        int addedPingMs = 0;
    };
    static Options& Current();
    // Before the boot: the scripted run goes home, not into the first-match tutorial.
    static void Prepare();

protected:
    void Update() override;

private:
    enum class Step { Home, Lobby, Room, Launched, Returned };
    Step step = Step::Home;
    double nextTry = 0;
    bool subscribed = false;
    void OnLaunched();
};
