#include "base/Json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor {
namespace {

// Reads JSON text (RFC 8259) in one pass, in time linear in its length. The library's own reader is several times
// slower on long texts, and adds each member to an ordered object by searching all before it and copying the members
// whole whenever the object grows: an object of n members takes n² steps there.
//
// Numbers are read as the library reads them: a whole number as a signed one when it is negative and an unsigned one
// otherwise, unless it does not fit, and every other number as a double. As with the library, a key that comes again
// keeps its place and takes the later value.
class Reader {
public:
    Reader(std::string_view text, const JsonLimits& limits)
        : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()), limits_(limits) {}

    Json ReadAll() {
        Json value = Read(0);
        SkipSpace();
        if (at_ != end_) Fail();
        return value;
    }

    std::size_t Members() const { return members_; }

private:
    // Below this many members a search is cheaper than a hash.
    static constexpr std::size_t kIndexFrom = 32;
    // What an index can count.
    static constexpr std::size_t kMostMembers = UINT32_MAX / 4;

    [[noreturn]] void Fail() const {
        // The library's message quotes the input, which may hold a secret; this names only the place.
        throw JsonError(fmt::format("Malformed JSON at byte {}.", at_ - begin_ + 1));
    }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // The next character after white space, which must be there.
    char Peek() {
        SkipSpace();
        if (at_ == end_) Fail();
        return *at_;
    }

    void Expect(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) Fail();
        at_ += word.size();
    }

    Json Read(int depth) {
        switch (Peek()) {
            case '{':
                return ReadObject(depth + 1);
            case '[':
                return ReadArray(depth + 1);
            case '"':
                return ReadString();
            case 't':
                Expect("true");
                return Json(true);
            case 'f':
                Expect("false");
                return Json(false);
            case 'n':
                Expect("null");
                return Json();
            default:
                return ReadNumber();
        }
    }

    void Enter(int depth) const {
        if (depth > limits_.depth) throw JsonError("JSON is nested too deeply.");
    }

    Json ReadArray(int depth) {
        Enter(depth);
        ++at_;
        Json array = Json::array();
        auto& elements = array.get_ref<Json::array_t&>();
        if (Peek() == ']') {
            ++at_;
            return array;
        }
        while (true) {
            Count();
            elements.push_back(Read(depth));
            const char next = Peek();
            ++at_;
            if (next == ']') return array;
            if (next != ',') Fail();
        }
    }

    // The members of a wide object by the hash of their keys: open addressing over a power of two, twice as many
    // places as the object has room for, so that a search ends soon. It is made anew whenever the object grows.
    class KeyIndex {
    public:
        bool IsEmpty() const { return places_.empty(); }
        void Rebuild(const Json::object_t& members) {
            places_.assign(2 * members.capacity(), kFree);
            for (std::size_t i = 0; i < members.size(); ++i) Add(members, i);
        }
        void Add(const Json::object_t& members, std::size_t at) {
            std::size_t place = Home(members.begin()[at].first);
            while (places_[place] != kFree) place = (place + 1) & (places_.size() - 1);
            places_[place] = static_cast<std::uint32_t>(at);
        }
        std::size_t Find(const Json::object_t& members, const std::string& name) const {
            for (std::size_t place = Home(name); places_[place] != kFree; place = (place + 1) & (places_.size() - 1)) {
                if (members.begin()[places_[place]].first == name) return places_[place];
            }
            return members.size();
        }

    private:
        static constexpr std::uint32_t kFree = UINT32_MAX;
        std::size_t Home(std::string_view key) const {
            return std::hash<std::string_view>()(key) & (places_.size() - 1);
        }

        std::vector<std::uint32_t> places_;
    };

    Json ReadObject(int depth) {
        Enter(depth);
        ++at_;
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        KeyIndex index;
        if (Peek() == '}') {
            ++at_;
            return object;
        }
        while (true) {
            if (Peek() != '"') Fail();
            std::string name = ReadText();
            if (Peek() != ':') Fail();
            ++at_;
            Count();
            std::size_t found = members.size();
            if (!index.IsEmpty()) {
                found = index.Find(members, name);
            } else {
                for (std::size_t i = 0; i < members.size() && found == members.size(); ++i) {
                    if (members.begin()[i].first == name) found = i;
                }
            }
            if (found < members.size()) {
                members.begin()[found].second = Read(depth);
            } else {
                if (members.size() == limits_.membersPerObject || members.size() == kMostMembers) {
                    throw JsonError(fmt::format("An object has more than {} members.",
                                                std::min(limits_.membersPerObject, kMostMembers)));
                }
                // A member's key is constant, so the object's own growth would copy each value whole; this moves them.
                bool grew = false;
                if (members.size() == members.capacity()) {
                    Json::object_t grown;
                    grown.reserve(std::max<std::size_t>(4, 2 * members.capacity()));
                    for (auto& [key, value] : members) grown.emplace_back(key, std::move(value));
                    members.swap(grown);
                    grew = true;
                }
                members.emplace_back(std::move(name), Read(depth));
                // The index points into the keys, which stay where they are until the object grows again.
                if (members.size() >= kIndexFrom && (grew || index.IsEmpty())) {
                    index.Rebuild(members);
                } else if (!index.IsEmpty()) {
                    index.Add(members, members.size() - 1);
                }
            }
            const char next = Peek();
            ++at_;
            if (next == '}') return object;
            if (next != ',') Fail();
        }
    }

    // Each member of an object and each element of an array counts, and a key that comes again too: making a value
    // costs far more than reading its bytes, so that a text of empty arrays or of zeros would cost most of all.
    void Count() {
        if (++members_ > limits_.members) {
            throw JsonError(fmt::format("The JSON text has more than {} members.", limits_.members));
        }
    }

    Json ReadString() { return Json(ReadText()); }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    char32_t ReadHex() {
        if (end_ - at_ < 4) Fail();
        char32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(*at_);
            if (digit < 0) Fail();
            value = value * 16 + static_cast<char32_t>(digit);
            ++at_;
        }
        return value;
    }

    // The bytes of one character of two to four bytes, as RFC 3629 has them: no overlong forms, no surrogates.
    std::size_t Utf8Length() const {
        const auto byte = [&](std::ptrdiff_t i) { return i < end_ - at_ ? static_cast<unsigned char>(at_[i]) : 0; };
        const auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
        const unsigned char lead = byte(0);
        if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
        if (in(lead, 0xE0, 0xEF)) {
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
        }
        if (in(lead, 0xF0, 0xF4)) {
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
        }
        return 0;
    }

    // Past the bytes of a text that stand for themselves, eight at a time while none of them is a quote, a
    // backslash, a control character or part of a longer character.
    void SkipPlain() {
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHigh = 0x8080808080808080;
        const auto hasZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
        while (end_ - at_ >= 8) {
            std::uint64_t v = 0;
            std::memcpy(&v, at_, 8);
            if (((v & kHigh) | hasZero(v ^ (kOnes * '"')) | hasZero(v ^ (kOnes * '\\')) |
                 ((v - kOnes * 0x20) & ~v & kHigh)) != 0) {
                break;
            }
            at_ += 8;
        }
        while (at_ != end_) {
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) return;
            ++at_;
        }
    }

    // From the opening quote to past the closing one.
    std::string ReadText() {
        ++at_;
        std::string text;
        while (true) {
            const char* run = at_;
            SkipPlain();
            text.append(run, at_);
            if (at_ == end_) Fail();
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return text;
            }
            if (c < 0x20) Fail();
            if (c >= 0x80) {
                const std::size_t length = Utf8Length();
                if (length == 0) Fail();
                text.append(at_, length);
                at_ += length;
                continue;
            }
            ReadEscape(text);
        }
    }

    void ReadEscape(std::string& text) {
        if (++at_ == end_) Fail();
        const char kind = *at_++;
        switch (kind) {
            case '"':
                text += '"';
                return;
            case '\\':
                text += '\\';
                return;
            case '/':
                text += '/';
                return;
            case 'b':
                text += '\b';
                return;
            case 'f':
                text += '\f';
                return;
            case 'n':
                text += '\n';
                return;
            case 'r':
                text += '\r';
                return;
            case 't':
                text += '\t';
                return;
            case 'u':
                break;
            default:
                Fail();
        }
        char32_t code = ReadHex();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') Fail();
            at_ += 2;
            const char32_t low = ReadHex();
            if (low < 0xDC00 || low > 0xDFFF) Fail();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendCodePoint(text, code);
    }

    static bool IsDigit(const char* at, const char* end) { return at != end && *at >= '0' && *at <= '9'; }

    Json ReadNumber() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (!IsDigit(at_, end_)) Fail();
        if (*at_ == '0') {
            ++at_;
        } else {
            while (IsDigit(at_, end_)) ++at_;
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            if (!IsDigit(++at_, end_)) Fail();
            while (IsDigit(at_, end_)) ++at_;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!IsDigit(at_, end_)) Fail();
            while (IsDigit(at_, end_)) ++at_;
        }
        if (whole && negative) {
            std::int64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) return Json(value);
        } else if (whole) {
            std::uint64_t value = 0;
            if (std::from_chars(start, at_, value).ec == std::errc()) return Json(value);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(start, at_, value);
        if (error == std::errc::result_out_of_range) {
            // Too small is zero, as the library has it; too large is an error.
            if (!TooSmall(start, at_)) throw JsonError("A number in the JSON text is out of range.");
            return Json(negative ? -0.0 : 0.0);
        }
        if (error != std::errc() || end != at_) Fail();
        return Json(value);
    }

    // Whether a number out of range is so because it is near zero: its exponent is below that of its digits.
    static bool TooSmall(const char* start, const char* end) {
        std::string_view text(start, end - start);
        const std::size_t e = text.find_first_of("eE");
        if (e == std::string_view::npos) return false;
        const std::string_view digits = text.substr(0, e);
        std::int64_t exponent = 0;
        std::string_view power = text.substr(e + 1);
        const bool down = !power.empty() && power[0] == '-';
        if (!power.empty() && (power[0] == '-' || power[0] == '+')) power.remove_prefix(1);
        for (const char c : power) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (down) exponent = -exponent;
        // The power of ten of the first digit that is not zero.
        const std::size_t point = digits.find('.');
        const std::size_t first = digits.find_first_of("123456789");
        if (first == std::string_view::npos) return true;
        const std::size_t whole = point == std::string_view::npos ? digits.size() : point;
        const std::int64_t lead =
            first < whole ? static_cast<std::int64_t>(whole - first - 1) : -static_cast<std::int64_t>(first - whole);
        return exponent + lead < 0;
    }

    const char* begin_;
    const char* at_;
    const char* end_;
    JsonLimits limits_;
    std::size_t members_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    return ParseJson(text, JsonLimits{.depth = maxDepth});
}

Json ParseJson(std::string_view text, const JsonLimits& limits, std::size_t* members) {
    Reader reader(text, limits);
    Json value = reader.ReadAll();
    if (members) *members = reader.Members();
    return value;
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpPrettyJson(const Json& json) {
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

constexpr std::size_t kLongestNamedField = 64;

// Going through the float's shortest text gives the double that prints the same way: 0.04, not 0.03999999910593033.
Json FloatToJson(float value) {
    return ParseDouble(FormatFloat(value)).value_or(value);
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    constexpr double kLargestExact = 9007199254740992.0;
    Expect(json.is_number(), "a whole number", json);
    bool fits = !json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX;
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        fits = std::abs(number) <= kLargestExact && number == std::trunc(number);
    }
    if (!fits || json.get<std::int64_t>() < min || json.get<std::int64_t>() > max) {
        throw JsonError(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return json.get<std::int64_t>();
}

double ReadNumber(const Json& json, double largest) {
    Expect(json.is_number(), "a number", json);
    // The shortest text of the largest float is a little larger than that float.
    constexpr double kSlack = 1e-7;
    const auto number = json.get<double>();
    if (std::abs(number) / largest > 1 + kSlack) throw JsonError("the number is out of range");
    return std::clamp(number, -largest, largest);
}

void Expect(bool isKind, const char* kind, const Json& json) {
    if (!isKind) throw JsonError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

void FailInField(std::string_view name, const JsonError& error) {
    // A key of a map comes from the text, and may be long.
    throw JsonError(fmt::format("{}: {}", QuoteForLog(name, kLongestNamedField), error.what()));
}

}  // namespace detail
}  // namespace vantor
