/*
 * Shows a number on a white background when it exceeds `minimum`, and otherwise clears the text
 * and makes the background transparent.
 */
#include "sdk/china/NotificationIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void NotificationIcon::Init(int number) {
    bool show = number > minimum;
    if (auto* bg = imgBg.Get()) bg->color = show ? engine::Color::White() : engine::Color{1, 1, 1, 0};
    if (auto* t = txtNumberNotify.Get()) t->text = show ? std::to_string(number) : "";
}
