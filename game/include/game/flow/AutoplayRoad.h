#pragma once
// Autoplay's hands on the screens: answers every screen the road can open the way a player
// would (the free option taken, paid ones declined), steps through the tutorials, plays the
// mini-games the ladder brings, presses Play on the home and result screens until the run's
// matches are played, then quits. Every press is a pointer down and up injected at the
// centre of the button's screen rectangle, as a person's click would raise them.
//
// A stall watch stops the run when presses go on without the screens changing for
// kStallSeconds of game time: `stalledOn` names the screen on top and the run ends.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class AutoplayRoad : public engine::Component {
public:
    // Frames between two presses, so each screen settles before the next press.
    static constexpr int kSettleFrames = 20;
    // Game seconds of presses without any change of the screens that make a stall.
    static constexpr double kStallSeconds = 30;
    // Game seconds with nothing pressed, no match playing and no screen changing that make a
    // stall too (a screen autoplay has no answer for).
    static constexpr double kIdleSeconds = 120;
    // The names pressed last, oldest first (a bounded tail, for tests and the log).
    static constexpr std::size_t kPressedKept = 32;
    // Game seconds a result screen is watched before its buttons are pressed.
    static constexpr double kResultWatchSeconds = 6;

    bool homeVisited = false;
    int presses = 0;
    std::vector<std::string> pressed;
    // Set when the run stalled: the screen on top (its id name) and what was pressed.
    std::string stalledOn;

    // With `visitDoors`, the run also opens each door of the home screen once (the online
    // lobby, the Christmas and Mid-Autumn passes) and comes back. Each first sight of a
    // mini-game, a map in play, the lobby or a pass names a picture in `shotRequest` ("map_ruins",
    // "minigame3", "lobby", "xmas_pass", "midautumn_pass"); the application saves the frame
    // and clears it.
    bool visitDoors = false;
    std::string shotRequest;
    std::vector<std::string> shotsTaken;
    // What the screen showed when the last picture was asked for: the screen on top, its scene
    // and, in a match, the map (and "playing" once play runs); "in the lobby" once connected.
    std::string shotShows;

    // With `walk`, the hands press their way along these steps instead of playing the road,
    // then the run quits: "NAME" presses the element of that name once a click reaches it
    // ("A/B" the element B inside A, "A|B" whichever of them is found), "@PICTURE" asks for a
    // picture once the screen settled. The popups met on the way are answered as on the road;
    // a step not done in kWalkStepSeconds stops the run (`stalledOn`).
    static constexpr double kWalkStepSeconds = 60;
    // A walk presses once the screens stood still this long, and waits these frames after.
    static constexpr double kWalkSettleSeconds = 0.3;
    static constexpr int kWalkPressFrames = 10;
    std::vector<std::string> walk;
    std::size_t walkStep = 0;
    bool walkDone = false;

    // With `stopAtNextMiniGame`, the run quits as a mini-game opens after one of its matches
    // ended, leaving it to be played (its scene in `stoppedAtMiniGame`).
    bool stopAtNextMiniGame = false;
    std::string stoppedAtMiniGame;

    // A kept object "[@AutoplayRoad]" carrying it.
    static AutoplayRoad* Create();
    // The live road, or nothing.
    static AutoplayRoad* Live();

    // The first active, interactable element of these names under root, searched in order.
    static engine::GameObject* FindPressable(engine::GameObject* root, const std::vector<std::string>& names);
    // The same, and a click at its centre reaches it (nothing drawn over it takes the click).
    static engine::GameObject* FindReachable(engine::GameObject* root, const std::vector<std::string>& names);
    // Pointer down next frame at the element's centre, up `holdFrames` frames later.
    static void PressAt(engine::GameObject* element, int holdFrames = 1);
    // The name of the shown screen drawn on top ("" with none), and the scene under it.
    static std::string TopScreenName();
    // What the player sees, as text: the scene, the shown screens and the guided overlays.
    static std::string ScreenSignature();

protected:
    void Update() override;

private:
    bool TryScreen(int id, const std::vector<std::string>& names);
    bool TryTutorial();
    bool TryResult(int id);
    bool TryOceanMap();
    bool TryOceanTutorial();
    bool TryOfferProgression();
    bool TryCoinTutorial();
    bool TryMiniGame();
    bool TryAnyScreen();
    bool WalkCloseStray();
    bool AnswerPopups(bool walking);
    void Walk();
    bool WalkShotSettled() const;
    bool WalkScrollTowards(const std::vector<engine::GameObject*>& candidates);
    bool WalkPressAgain(double now);
    static std::string Showing();
    bool TryDoors();
    void WatchShots();
    void Shot(const std::string& name);
    static std::string MiniGameShotName();
    void Press(engine::GameObject* element, int holdFrames = 1);
    void Note(const std::string& name);
    void WatchStall();
    int wait_ = 0;
    double walkStepSince_ = -1;
    // The walk's last press: pressed again when nothing came of it (WalkPressAgain).
    static constexpr int kWalkRepresses = 2;
    static constexpr double kWalkRepressSeconds = 1.5;
    engine::Ref<engine::GameObject> walkPressed_;
    double walkPressedAt_ = -1;
    int walkRepresses_ = 0;
    double endedAt_ = -1;
    double resultShownAt_ = -1;
    double lastMiniGameTap_ = -1e9;
    // Game seconds between two taps on a mini-game that takes no move.
    static constexpr double kMiniGameTapSeconds = 3;
    std::string signature_;
    double changedAt_ = 0;
    double shownSince_ = 0;  // the last change of the screens, seen before or not
    int pressesSinceChange_ = 0;
    int movesSinceChange_ = 0;
    std::vector<std::string> doorsOpened_;
    std::vector<std::string> recent_;
    static constexpr std::size_t kRecentScreens = 12;
};
