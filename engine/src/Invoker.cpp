/*
 * Keeps delayed and repeating calls that belong to components and makes the due ones when Run is
 * called. Add stores an entry, Run calls the due entries by time and then by insertion, and Prune
 * erases the dead ones. While Run is active entries are only marked dead, because its list of due
 * calls holds raw pointers to them.
 */
#include "Invoker.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

Invoker& Invoker::Instance() {
    static Invoker inv;
    return inv;
}

void Invoker::Add(Component* owner, std::string name, float delay, float rate, std::function<void()> fn) {
    if (!owner || !fn || owner->IsDestroyMarked()) return;
    auto e = std::make_unique<Entry>();
    e->due = Time::time() + std::max(0.0f, delay);
    e->seq = nextSeq_++;
    e->owner = owner;
    // A later change of the owner's epoch makes this entry dead without a Cancel.
    e->epoch = owner->RunEpoch();
    e->name = std::move(name);
    e->rate = rate;
    e->fn = std::move(fn);
    entries_.push_back(std::move(e));
}

bool Invoker::Alive(const Entry& e) const {
    if (e.dead) return false;
    Component* c = e.owner.Get();
    return c && !c->IsDestroyMarked() && c->RunEpoch() == e.epoch;
}

void Invoker::Cancel(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e->owner.Get() == owner && e->name == name) e->dead = true;
}

void Invoker::CancelAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner.Get() == owner) e->dead = true;
}

void Invoker::Release(const std::vector<const Object*>& dying) {
    if (dying.empty() || entries_.empty()) return;
    bool any = false;
    for (auto& e : entries_) {
        const Object* owner = e->owner.Get();
        // The binary search relies on `dying` being sorted by address.
        if (!owner || !std::binary_search(dying.begin(), dying.end(), owner)) continue;
        e->dead = true;
        // The call being made at the moment holds its function outside the entry.
        auto fn = std::move(e->fn);
        e->fn = nullptr;
        any = true;
    }
    if (any && running_ == 0) Prune();
}

void Invoker::Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [this](const std::unique_ptr<Entry>& e) { return !Alive(*e); }),
                   entries_.end());
}

bool Invoker::IsInvoking(const Component* owner, std::string_view name) const {
    for (auto& e : entries_)
        if (Alive(*e) && e->owner.Get() == owner && (name.empty() || e->name == name)) return true;
    return false;
}

void Invoker::Run() {
    if (entries_.empty()) return;
    double now = Time::time() + 1e-6;
    // Calls added during this pass are not in the list, so they wait for the next Run.
    std::vector<Entry*> due;
    for (auto& e : entries_)
        if (Alive(*e) && e->due <= now) due.push_back(e.get());
    std::sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    ++running_;
    for (Entry* e : due) {
        // An earlier call in this pass may have cancelled this one or destroyed its owner.
        if (!Alive(*e)) continue;
        bool repeat = e->rate >= 0;
        if (repeat) {
            e->due += e->rate > 0 ? e->rate : Time::deltaTime();
            // Missed repeats are not caught up: with rate 0.5 and due 10.0, a Run at 10.2 sets
            // 10.5, but one at 12.0 makes a single call and sets due to about 12.0.
            if (e->due <= now) e->due = now + (e->rate > 0 ? 0.0 : 1e-9);  // at most once per frame
        } else {
            e->dead = true;
        }
        // Moved out for the call: it may add, cancel or release entries, this one too.
        auto fn = std::move(e->fn);
        e->fn = nullptr;
        fn();
        // The function goes back only if the entry survived its own call; otherwise it is
        // destroyed here with what it captured.
        if (repeat && Alive(*e) && !e->fn) e->fn = std::move(fn);
    }
    --running_;
    if (running_ == 0) Prune();
}

}  // namespace engine
