#pragma once
// The live manager of a type, or null: unlike Instance(), a read here never creates one.
#include "engine/GameObject.h"

template <class T>
T* Existing() {
    if (T::IsInstanceValid()) return T::Instance();
    return engine::GameObject::FindObjectOfType<T>();
}
