/*
 * Plays the rise and fade of a floating label and builds its text. MakeText creates the text fully
 * transparent, and Play makes it visible, moves it up while it fades and keeps the handle in the
 * caller's sequence variable, so that the next Play can stop a run still in progress.
 */
#include "game/hud/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/draw/TextMesh.h"

namespace floating {

void Play(engine::Component& owner, engine::draw::TextMesh* text, engine::TweenHandle& sequence, const std::string& label,
          engine::Vector3 lastLocalPos, const Motion& motion) {
    // Stopped first, or the old run would go on moving and fading the same object against the new
    // one.
    sequence.Kill();
    engine::Transform& t = owner.transform();
    if (text) {
        text->text = label;
        text->SetOpacity(1);
    }
    t.SetLocalPosition(lastLocalPos);
    auto& tw = engine::tweens();
    engine::Sequence& seq = tw.NewSequence();
    engine::Tween& rise = tw.LocalMove(t, {lastLocalPos.x, lastLocalPos.y + motion.rise, lastLocalPos.z}, motion.moveTime);
    rise.SetEase(engine::Ease::Linear);
    seq.Append(rise);
    if (text) {
        // The tween callbacks may run after the text is destroyed, so they go through a Ref and
        // check it each time.
        engine::Ref<engine::draw::TextMesh> ref(text);
        engine::Tween& fade = tw.Fade(
            text, [ref] { auto* m = ref.Get(); return m ? m->opacity() : 0.0f; },
            [ref](float a) { if (auto* m = ref.Get()) m->SetOpacity(a); }, 0, motion.fadeTime);
        fade.SetLink(text);
        fade.SetEase(engine::Ease::Linear);
        // Joined and not appended, so the fade runs alongside the rise.
        seq.Join(fade);
    }
    if (motion.parkAt) {
        engine::Ref<engine::GameObject> go(owner.gameObject());
        engine::Vector3 park = *motion.parkAt;
        seq.OnComplete([go, park] { if (auto* g = go.Get()) g->transform().SetLocalPosition(park); });
    }
    seq.SetEase(engine::Ease::InExpo);
    seq.SetLink(&owner);
    sequence = seq.Handle();
}

engine::draw::TextMesh* MakeText(engine::GameObject* go, engine::Color color, engine::Color outline, float size) {
    auto* text = go->AddComponent<engine::draw::TextMesh>();
    text->SetSortingLayer("Effect");
    text->sortingOrder = 50;
    text->fontSize = size;
    text->bold = true;
    text->color = color;
    text->outline = outline;
    text->SetOpacity(0);
    return text;
}

}  // namespace floating
