/*
 * Parses XML text into a tree of SdkXmlElement nodes, keeping element names, text and nesting but
 * no attribute values. Parse runs a Reader, which holds a view of the text and one byte offset
 * that its methods move forward. Document reads the prolog, the root through the recursive
 * Element, and then insists that nothing but blanks, comments and the like follows. An error at
 * any level throws from Fail, and Parse turns that into a null result with a message, so no
 * half-built tree gets out.
 */
#include "sdk/bridge/SdkXml.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace {

// The root is depth 0, so 201 nested levels pass and the next one fails. Element calls itself for
// each level, and without this bound a deeply nested text could exhaust the call stack.
constexpr int kMaxDepth = 200;

class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    std::unique_ptr<SdkXmlElement> Document() {
        if (Starts("\xEF\xBB\xBF")) i_ += 3;  // byte order mark
        SkipMisc();
        if (!Starts("<")) Fail("no root element");
        auto root = Element(0);
        SkipMisc();
        if (i_ != t_.size()) Fail("text after the root element");
        return root;
    }

private:
    // The offset counts bytes from the start of the text, byte order mark included, and shows
    // where reading stood, which can lie behind the faulty piece: Reference has already moved past
    // the ';' when it rejects a name.
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(why + " at offset " + std::to_string(i_));
    }
    // At the end of the text substr gives an empty view, so the answer is false without a bounds
    // test. That holds only while i_ does not exceed the size, since substr throws beyond it; each
    // step forward must first check what it skips.
    bool Starts(std::string_view s) const { return t_.substr(i_, s.size()) == s; }
    void Expect(std::string_view s) {
        if (!Starts(s)) Fail("expected '" + std::string(s) + "'");
        i_ += s.size();
    }
    // Leaves i_ just behind the end mark. When the mark is absent i_ stays put, so the error names
    // the start of the unclosed piece.
    void SkipTo(std::string_view end) {
        size_t p = t_.find(end, i_);
        if (p == std::string_view::npos) Fail("unterminated '" + std::string(end) + "'");
        i_ = p + end.size();
    }
    void SkipSpace() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    // Blanks, comments, processing instructions and the document type outside elements.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Starts("<?")) SkipTo("?>");
            else if (Starts("<!--")) SkipTo("-->");
            else if (Starts("<!DOCTYPE")) SkipTo(">");
            else return;
        }
    }
    // Bytes from 0x80 up are accepted undecoded, so names in multi-byte UTF-8 pass whole. The cast
    // to unsigned char is needed because isalnum is undefined for negative values.
    static bool NameChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
               static_cast<unsigned char>(c) >= 0x80;
    }
    std::string Name() {
        size_t s = i_;
        while (i_ < t_.size() && NameChar(t_[i_])) ++i_;
        if (s == i_) Fail("expected a name");
        return std::string(t_.substr(s, i_ - s));
    }
    // Writes a code point as one to four UTF-8 bytes. For example 0xE9 is below 0x800 and becomes
    // C3 A9, and 0x1F600 takes the last branch and becomes F0 9F 98 80. Range and surrogate checks
    // are left to the caller.
    static void AppendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    void Reference(std::string& out) {
        size_t end = t_.find(';', i_);
        // i_ stands on the '&', so at most 11 characters fit between it and the ';'. The limit
        // makes a stray '&' fail here and not pair up with a ';' far along in the text.
        if (end == std::string_view::npos || end - i_ > 12) Fail("bad character reference");
        std::string_view ref = t_.substr(i_ + 1, end - i_ - 1);
        i_ = end + 1;
        if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "amp") out += '&';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() > 1 && ref[0] == '#') {
            bool hex = ref[1] == 'x' || ref[1] == 'X';
            std::string_view digits = ref.substr(hex ? 2 : 1);
            unsigned long cp = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The whole digit run must be used: "&#12a;" stops at 'a' and fails, and "&#x;" has no
            // digits. Zero, surrogates and values above 0x10FFFF are refused, so AppendUtf8 gets
            // only code points that it can encode.
            if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
                (cp >= 0xD800 && cp <= 0xDFFF))
                Fail("bad character reference");
            AppendUtf8(out, cp);
        } else {
            Fail("unknown entity");
        }
    }
    // Checks the form of the attributes and drops them. It stops in front of '>' or '/>' so that
    // Element can tell an open tag from an empty one.
    void Attributes() {
        for (;;) {
            SkipSpace();
            if (i_ >= t_.size()) Fail("unterminated tag");
            if (t_[i_] == '>' || Starts("/>")) return;
            Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            if (i_ >= t_.size() || (t_[i_] != '"' && t_[i_] != '\'')) Fail("unquoted attribute");
            char q = t_[i_++];
            // Jumping to the matching quote keeps a '>' or the other kind of quote inside a value
            // from ending the tag.
            size_t end = t_.find(q, i_);
            if (end == std::string_view::npos) Fail("unterminated attribute");
            i_ = end + 1;
        }
    }
    std::unique_ptr<SdkXmlElement> Element(int depth) {
        if (depth > kMaxDepth) Fail("elements nested too deep");
        Expect("<");
        auto e = std::make_unique<SdkXmlElement>();
        e->name = Name();
        Attributes();
        if (Starts("/>")) {
            i_ += 2;
            return e;
        }
        Expect(">");
        for (;;) {
            if (i_ >= t_.size()) Fail("element '" + e->name + "' is not closed");
            // The order of these tests matters: "</", "<!--", "<![CDATA[" and "<?" all begin with
            // '<', so the plain '<' that starts a child must come after them.
            if (Starts("</")) {
                i_ += 2;
                if (Name() != e->name) Fail("end tag does not match '" + e->name + "'");
                SkipSpace();
                Expect(">");
                return e;
            }
            if (Starts("<!--")) {
                SkipTo("-->");
            } else if (Starts("<![CDATA[")) {
                size_t s = i_ + 9;
                SkipTo("]]>");
                // SkipTo has moved i_ past the "]]>", hence the 3 taken off. With "<![CDATA[ab]]>"
                // at offset 0, s is 9 and i_ becomes 14, which leaves 2 characters, copied with no
                // reference decoding.
                e->innerText.append(t_.substr(s, i_ - 3 - s));
            } else if (Starts("<?")) {
                SkipTo("?>");
            } else if (t_[i_] == '<') {
                auto child = Element(depth + 1);
                // The child's text is also added to the parent in document order, so
                // <a>x<b>y</b>z</a> gives "xyz" for a and "y" for b. It must be read before the
                // move on the next line empties the pointer.
                e->innerText += child->innerText;
                e->children.push_back(std::move(child));
            } else if (t_[i_] == '&') {
                Reference(e->innerText);
            } else {
                e->innerText += t_[i_++];
            }
        }
    }

    std::string_view t_;
    size_t i_ = 0;
};

}  // namespace

// Looks at direct children only and returns the first of that name, or null. The pointer stays
// owned by this element and dies with it.
const SdkXmlElement* SdkXmlElement::Child(std::string_view childName) const {
    for (auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

// `error` may be null and is written only on failure, so an old message in it survives a
// successful call.
std::unique_ptr<SdkXmlElement> SdkXmlElement::Parse(std::string_view text, std::string* error) {
    try {
        return Reader(text).Document();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}
