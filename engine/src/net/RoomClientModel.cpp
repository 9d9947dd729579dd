// The room client's model of its room: players, properties, network objects and the scene,
// kept from the room's messages and changed by the local player's requests.
#include "RoomClientImpl.h"

#include "engine/Log.h"

namespace engine::net {

using namespace room;

// Messages other than "welcome" are ignored until the welcome has arrived. Branches that notify
// change the model first and queue a callback holding copies, so by the time a listener runs the
// model may already reflect later messages.
void RoomClient::Impl::OnRoomMessage(const std::string& type, const Json& m) {
    if (type == "welcome") return OnWelcome(m);
    if (!session.welcomed) return;
    if (type == "ev") {
        // The fallback -1 makes a missing or non-integer code fail the 0 to 255 check below.
        int code = IntField(m, "c", -1);
        if (code < 0 || code > 255) return log::Warn("RoomClient: dropped an event without a code");
        Json content = m.contains("d") ? m["d"] : Json::array();
        int sender = IntField(m, "a");
        return Emit([this, code, content = std::move(content), sender] { owner->OnEvent.Invoke(code, content, sender); });
    }
    if (type == "join" || type == "back") {
        RoomPlayer p = ReadPlayer(m);
        if (p.actorNumber <= 0) return;
        // A known player is overwritten without a notification, so "back" is silent for someone
        // still in the list, while an unknown one counts as entering.
        bool known = Player(p.actorNumber) != nullptr;
        if (known) *Player(p.actorNumber) = p;
        else model.players.push_back(p);
        std::sort(model.players.begin(), model.players.end(),
                  [](const RoomPlayer& a, const RoomPlayer& b) { return a.actorNumber < b.actorNumber; });
        // ReadPlayer does not fill in isMaster, so the flags are set again. The player is then
        // looked up afresh below, because p was copied before this and sorting moves the elements.
        MarkMaster();
        if (!known) Emit([this, p = *Player(p.actorNumber)] { owner->OnPlayerEntered.Invoke(p); });
        return;
    }
    if (type == "away") {
        // The player stays in the list, marked inactive, until "leave" removes the entry.
        if (RoomPlayer* p = Player(IntField(m, "a"))) p->isInactive = true;
        return;
    }
    if (type == "leave") {
        int actor = IntField(m, "a");
        RoomPlayer* p = Player(actor);
        if (!p) return;
        // Copied before the erase, which leaves p dangling.
        RoomPlayer gone = *p;
        std::erase_if(model.players, [actor](const RoomPlayer& x) { return x.actorNumber == actor; });
        return Emit([this, gone] { owner->OnPlayerLeft.Invoke(gone); });
    }
    if (type == "master") {
        int actor = IntField(m, "a");
        // Repeating the current master raises no notification.
        if (actor <= 0 || actor == model.master) return;
        model.master = actor;
        MarkMaster();
        return Emit([this, actor] { owner->OnMasterClientSwitched.Invoke(actor); });
    }
    if (type == "rp") {
        Json changed = ObjectField(m, "p");
        Merge(model.props, changed);
        // Listeners receive just the changed keys, including the nulls that mean deletion, not the
        // merged table.
        return Emit([this, changed] { owner->OnRoomPropertiesChanged.Invoke(changed); });
    }
    if (type == "pp") {
        RoomPlayer* p = Player(IntField(m, "a"));
        if (!p) return;
        Json changed = ObjectField(m, "p");
        Merge(p->properties, changed);
        // Keeps the local copy in step, as it outlives the room and is used for the next join.
        if (p->actorNumber == model.actor) Merge(localProps, changed);
        return Emit([this, player = *p, changed] { owner->OnPlayerPropertiesChanged.Invoke(player, changed); });
    }
    if (type == "nick") {
        if (RoomPlayer* p = Player(IntField(m, "a"))) p->nickName = TextField(m, "n");
        return;
    }
    if (type == "inst") {
        int view = IntField(m, "v");
        if (view <= 0) return;
        NetObject obj{TextField(m, "t"), IntField(m, "o")};
        // A view announced again replaces its earlier entry.
        model.objects[view] = obj;
        Json data = m.contains("d") ? m["d"] : Json();
        return Emit([this, view, obj, data = std::move(data)] {
            owner->OnInstantiate.Invoke(view, obj.templateName, obj.owner, data);
        });
    }
    if (type == "own") {
        int view = IntField(m, "v"), actor = IntField(m, "a");
        auto it = model.objects.find(view);
        // Ownership of a view the model does not know is ignored, without creating an entry.
        if (it == model.objects.end() || actor <= 0) return;
        it->second.owner = actor;
        return Emit([this, view, actor] { owner->OnOwnershipChanged.Invoke(view, actor); });
    }
    if (type == "load") {
        std::string scene = TextField(m, "s");
        if (scene.empty()) return;
        model.scene = scene;
        return Emit([this, scene] { owner->OnLoadLevel.Invoke(scene); });
    }
    if (type == "state") {
        // A missing field keeps its current value, so a message may carry just one of the two.
        model.open = BoolField(m, "open", model.open);
        model.visible = BoolField(m, "visible", model.visible);
        return;
    }
    if (type == "t") return OnTimeReply(m);
    log::Debug("RoomClient: ignored room message '{}'", type);
}

// The name is kept even outside a room. Inside one it is sent and also applied to the local player
// at once, without waiting for an answer.
void RoomClient::SetNickName(const std::string& nickName) {
    impl_->nickName = nickName;
    if (InRoom()) {
        Json m = Json::object();
        m["n"] = nickName;
        impl_->SendRoom("nick", m);
        if (RoomPlayer* me = impl_->Player(impl_->model.actor)) me->nickName = nickName;
    }
}

const std::string& RoomClient::NickName() const { return impl_->nickName; }
std::string RoomClient::LocalUserId() const { return impl_->model.userId; }
int RoomClient::LocalActorNumber() const { return impl_->model.actor; }
int RoomClient::MasterClientActorNumber() const { return impl_->model.master; }
// Before a room assigns numbers, actor and master are both 0; the nonzero test keeps that from
// counting as a match.
bool RoomClient::IsMasterClient() const { return InRoom() && impl_->model.actor != 0 && impl_->model.actor == impl_->model.master; }
int RoomClient::MaxPlayers() const { return impl_->model.maxPlayers; }
bool RoomClient::IsRoomOpen() const { return InRoom() && impl_->model.open; }
bool RoomClient::IsRoomVisible() const { return InRoom() && impl_->model.visible; }
std::vector<RoomPlayer> RoomClient::Players() const { return impl_->model.players; }
// The pointer leads into model.players, so a join, leave or sort can invalidate it. Don't keep it
// across polls.
const RoomPlayer* RoomClient::FindPlayer(int actorNumber) const { return impl_->Player(actorNumber); }
const RoomPlayer* RoomClient::LocalPlayer() const { return impl_->Player(impl_->model.actor); }
engine::Json RoomClient::RoomProperties() const { return impl_->model.props; }

// The local copy changes immediately, but OnRoomPropertiesChanged is not raised here; that happens
// when an "rp" message arrives.
void RoomClient::SetRoomProperties(const engine::Json& changed) {
    if (!InRoom() || !changed.is_object()) return;
    Merge(impl_->model.props, changed);
    Json m = Json::object();
    m["p"] = changed;
    impl_->SendRoom("rp", m);
}

void RoomClient::SetLocalPlayerProperties(const engine::Json& changed) {
    if (!changed.is_object()) return;
    Merge(impl_->localProps, changed);
    if (!InRoom()) return;  // sent with the next join
    if (RoomPlayer* me = impl_->Player(impl_->model.actor)) Merge(me->properties, changed);
    Json m = Json::object();
    m["p"] = changed;
    impl_->SendRoom("pp", m);
}

// Just a request: model.master stays as it is until the service sends "master". SetRoomOpen and
// SetRoomVisible, by contrast, change the model at once.
void RoomClient::SetMasterClient(int actorNumber) {
    if (!IsMasterClient()) return;
    Json m = Json::object();
    m["a"] = actorNumber;
    impl_->SendRoom("master", m);
}

void RoomClient::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return;
    impl_->model.open = open;
    Json m = Json::object();
    m["v"] = open;
    impl_->SendRoom("open", m);
}

void RoomClient::SetRoomVisible(bool visible) {
    if (!IsMasterClient()) return;
    impl_->model.visible = visible;
    Json m = Json::object();
    m["v"] = visible;
    impl_->SendRoom("visible", m);
}

void RoomClient::RaiseEvent(int code, const engine::Json& content, ReceiverGroup group) {
    if (!InRoom() || code < 0 || code > 255) return;
    Json m = Json::object();
    m["c"] = code;
    // Null becomes an empty array, the same value the receiving side uses for missing content.
    m["d"] = content.is_null() ? Json::array() : content;
    m["g"] = static_cast<int>(group);
    impl_->SendRoom("ev", m);
}

// Returns the new view id, or 0 when not in a room, without a template name or with no free id.
// OnInstantiate is not raised from here; the caller has the id already.
int RoomClient::Instantiate(const std::string& templateName, const engine::Json& data) {
    Impl& i = *impl_;
    if (!InRoom() || i.model.actor <= 0 || templateName.empty()) return 0;
    int view = 0;
    // An id is actor * 1000 plus a number from 1 to 999, so actors cannot collide. For actor 3
    // with nextView 999, the candidate is 3999 and nextView wraps to 999 % 999 + 1 = 1, making the
    // next candidate 3001. The 999 tries cover each number once, skipping ids in use.
    for (int tries = 0; tries < kViewsPerActor - 1 && view == 0; ++tries) {
        int sub = i.model.nextView;
        i.model.nextView = sub % (kViewsPerActor - 1) + 1;
        int candidate = i.model.actor * kViewsPerActor + sub;
        if (!i.model.objects.count(candidate)) view = candidate;
    }
    if (view == 0) {
        log::Error("RoomClient: no free view id left for actor {}", i.model.actor);
        return 0;
    }
    // Recorded before sending, so the next call skips this id and OwnerOf answers right away.
    i.model.objects[view] = Impl::NetObject{templateName, i.model.actor};
    Json m = Json::object();
    m["v"] = view;
    m["t"] = templateName;
    m["d"] = data;
    i.SendRoom("inst", m);
    return view;
}

// The recorded owner changes when an "own" message arrives, so OwnerOf gives the old one until
// then.
void RoomClient::TransferOwnership(int viewId, int newOwnerActor) {
    if (!InRoom()) return;
    Json m = Json::object();
    m["v"] = viewId;
    m["a"] = newOwnerActor;
    impl_->SendRoom("own", m);
}

// Returns 0 for an unknown view.
int RoomClient::OwnerOf(int viewId) const {
    auto it = impl_->model.objects.find(viewId);
    return it == impl_->model.objects.end() ? 0 : it->second.owner;
}

// Sends the request without touching model.scene; the master too gets OnLoadLevel through the
// "load" message.
void RoomClient::LoadLevel(const std::string& sceneName) {
    if (!IsMasterClient() || sceneName.empty()) return;
    Json m = Json::object();
    m["s"] = sceneName;
    impl_->SendRoom("load", m);
}

}  // namespace engine::net
