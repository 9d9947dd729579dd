#pragma once
// The headless room run (--autoplay --room CODE --players N): home, the online door, the
// lobby, the room CODE joined or created, ready, and the host's Play once N players are in,
// every button pressed by a pointer click as a player's. After the match the result screen's
// Play goes back to the lobby; the road then reports where the player came back to. The
// service-down warning ends the road at once (there is nothing further it can reach).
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
        // Seconds into the room match at which the player presses Pause, then Home; 0: never.
        float leaveAfterSeconds = 0;
        // Why the run gave up before the room match (the service down, joins that keep
        // failing); the run then ends with it and a non-zero exit.
        std::string failure;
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
    bool leftMatch = false;
    bool resultReported = false;
    double matchPlayingSince = -1;
    void OnLaunched();
    void Fail(const std::string& why);
    // Pause, then Home, once the room match has played the asked seconds.
    void LeaveMatchWhenDue(double now);
};
