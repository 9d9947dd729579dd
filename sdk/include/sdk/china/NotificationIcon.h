#pragma once
// The numbered red badge: shows the number when it is above `minimum`, else nothing.
#include "engine/Component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class NotificationIcon : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imgBg;
    engine::Ref<engine::ui::Text> txtNumberNotify;
    int minimum = 0;

    void Init(int number);
};
