#pragma once
// What the pack offer popups share beyond the store offers' helpers (StoreOffer.h): the
// videos watched toward a pack and the videos it needs, its "{0}/{1}" count text, its items
// drawn into a holder, and the video request toward it.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace pack_offer {

// Videos watched toward the pack (0 when the record has no entry).
int Watched(const std::string& packId);
// Videos the pack needs; -1 (logged) when the catalogue has no such pack.
int Needed(const std::string& packId);
// "{0}/{1}" with the watched and needed counts; a pack the catalogue lacks shows 0 needed.
std::string CountText(const std::string& packId);
// Replaces holder's children with the pack's fish, blades and trails side by side, each drawn
// as the shop's cards draw it.
void FillArt(engine::GameObject* holder, const std::string& packId);

// Clears the record's open-offer flag.
void ClearShowPopup();

// Asks the shop manager for one video toward the pack; the count refresh and the results go
// to the popup's handlers while the popup lives. Without a shop manager the overlay is hidden.
bool RequestPackVideo(const std::string& packId, std::function<void()> refresh,
                      std::function<void(const std::string&)> success,
                      std::function<void(const std::string&, const std::string&)> fail);
template <class Popup>
void WatchTowardPack(Popup* popup, const std::string& packId, void (Popup::*refresh)(),
                     void (Popup::*success)(const std::string&),
                     void (Popup::*fail)(const std::string&, const std::string&)) {
    engine::Ref<Popup> self = popup;
    RequestPackVideo(
        packId,
        [self, refresh] {
            if (Popup* p = self.Get()) (p->*refresh)();
        },
        [self, success](const std::string& id) {
            if (Popup* p = self.Get()) (p->*success)(id);
        },
        [self, fail](const std::string& id, const std::string& reason) {
            if (Popup* p = self.Get()) (p->*fail)(id, reason);
        });
}

}  // namespace pack_offer
