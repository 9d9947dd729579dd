#pragma once
// A small XML reader for the SDK's asset files: elements, their attributes skipped, their
// text with the five named and the numeric character references, CDATA, comments and
// processing instructions. A malformed text reads as nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SdkXmlElement {
    std::string name;
    // Every text inside the element, its descendants' included, in document order.
    std::string innerText;
    std::vector<std::unique_ptr<SdkXmlElement>> children;

    // The first direct child of that name, or nothing.
    const SdkXmlElement* Child(std::string_view childName) const;

    // The document's root element; nothing (with the reason in *error) when malformed.
    static std::unique_ptr<SdkXmlElement> Parse(std::string_view text, std::string* error = nullptr);
};
