/*
 * Hands the other collider of an enter, exit or stay contact unchanged to the matching public
 * event, with no filtering, so listeners must tell colliders apart themselves.
 */
#pragma once
// Relays its object's trigger contacts to events a scene binds.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/physics/TriggerHandler2D.h"

class TriggerCallback : public engine::Component, public engine::ITriggerHandler2D {
public:
    using Collider2DEvent = engine::Event<void(engine::Collider2D*)>;
    // The Event suffix is needed: C++ forbids a data member sharing its name with the override
    // below.
    Collider2DEvent OnTriggerEnter2DEvent;
    Collider2DEvent OnTriggerExit2DEvent;
    Collider2DEvent OnTriggerStay2DEvent;

    void OnTriggerEnter2D(engine::Collider2D* other) override { OnTriggerEnter2DEvent.Invoke(other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { OnTriggerExit2DEvent.Invoke(other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { OnTriggerStay2DEvent.Invoke(other); }
};
