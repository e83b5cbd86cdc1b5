#include "platform/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

/// Values are walked recursively, so text from outside must not nest without bound.
constexpr std::size_t kMaxDepth = 200;

/// A number that is not finite, which a lenient reading puts where the text held a token that JSON refuses.
struct StandIn {
    /// How many numbers come before it in the text.
    std::size_t place;
    double value;
};

/// Whether a number that a double cannot hold is too large for one, rather than so small that it reads as 0.
bool IsTooLarge(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    std::int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        const std::string_view written = number.substr(exponentAt + 1);
        for (const char digit : written) {
            if (digit >= '0' && digit <= '9')
                exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000'000);
        }
        if (written.starts_with('-')) exponent = -exponent;
    }
    // The power of ten of the first digit that is not 0, plus one: 1 for "5", 0 for "0.5", -1 for "0.05".
    const std::string_view digits = number.substr(0, exponentAt);
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    const auto firstAt = static_cast<std::int64_t>(first);
    return (firstAt < point ? point - firstAt : point + 1 - firstAt) + exponent > 0;
}

/// Finds, outside strings, the tokens that JSON refuses but that other writers put into stored files: numbers too
/// large for a double, and the words NaN, Infinity and -Infinity. Each becomes a 0 in spaces, of its length, so that
/// the place of a later mistake stays where it was and nothing next to it can join it into another number ("-NaN"
/// stays a mistake); and it is listed by its place among the numbers of the text.
std::vector<StandIn> StandInForNonFinite(std::string& text) {
    constexpr std::pair<std::string_view, double> kWords[] = {{"NaN", std::numeric_limits<double>::quiet_NaN()},
                                                              {"Infinity", std::numeric_limits<double>::infinity()},
                                                              {"-Infinity", -std::numeric_limits<double>::infinity()}};
    std::vector<StandIn> standIns;
    std::size_t numbers = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const char first = text[at];
        if (first == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\') ++at;
            }
            ++at;
            continue;
        }
        std::size_t length = 0;
        std::optional<double> standIn;
        for (const auto& [word, value] : kWords) {
            if (std::string_view(text).substr(at).starts_with(word)) {
                length = word.size();
                standIn = value;
            }
        }
        if (!standIn && (first == '-' || (first >= '0' && first <= '9'))) {
            length = std::min(text.find_first_not_of("0123456789+-.eE", at), text.size()) - at;
            const std::string_view number = std::string_view(text).substr(at, length);
            double value = 0;
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            if (error == std::errc::result_out_of_range && IsTooLarge(number)) {
                standIn = std::copysign(std::numeric_limits<double>::infinity(), first == '-' ? -1.0 : 1.0);
            }
            if (!standIn) ++numbers;
        }
        if (standIn) {
            standIns.push_back({numbers++, *standIn});
            text.replace(at, length, " 0" + std::string(length - 2, ' '));
        }
        at += std::max<std::size_t>(length, 1);
    }
    return standIns;
}

/// Builds a value from the parser's events, whose names the library dictates.
class Builder {
public:
    explicit Builder(std::vector<StandIn> standIns = {}) : m_StandIns(std::move(standIns)) {}

    Json root;

    bool null() { return Place({}); }
    bool boolean(bool value) { return Place(value); }
    bool number_integer(std::int64_t value) { return PlaceNumber(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? PlaceNumber(value) : PlaceNumber(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return PlaceNumber(value); }
    bool string(std::string& text) { return Place(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    bool key(std::string& name) {
        m_Key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The message begins with the library's own code in brackets, which tells a reader nothing.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    Json& Insert(Json value) {
        if (m_Open.empty()) return root = std::move(value);
        Container& parent = m_Open.back();
        if (parent.value->isArray()) return parent.value->Add(std::move(value));
        // A key given again keeps its first place and takes the later value, as `Set` does.
        auto& members = const_cast<Json::Object&>(parent.value->AsObject());
        const auto [place, isNew] = parent.places.try_emplace(m_Key, members.size());
        if (!isNew) return members[place->second].second = std::move(value);
        return members.emplace_back(std::move(m_Key), std::move(value)).second;
    }

    bool Place(Json value) {
        Insert(std::move(value));
        return true;
    }

    bool PlaceNumber(Json value) {
        if (m_NextStandIn < m_StandIns.size() && m_StandIns[m_NextStandIn].place == m_Numbers) {
            value = m_StandIns[m_NextStandIn++].value;
        }
        ++m_Numbers;
        return Place(std::move(value));
    }

    bool Open(Json container) {
        if (m_Open.size() == kMaxDepth) throw JsonError("the value is nested too deeply");
        Json& opened = Insert(std::move(container));
        m_Open.push_back({&opened, {}});
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    /// A container being read, with the place of each of its keys so far, which keeps reading linear in its size.
    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> places;
    };

    /// Outermost first. Only the last one grows, so none of them moves.
    std::vector<Container> m_Open;
    std::string m_Key;
    std::vector<StandIn> m_StandIns;
    std::size_t m_NextStandIn = 0;
    /// How many numbers have been read.
    std::size_t m_Numbers = 0;
};

void AddMembers(const Json::Object& from, nlohmann::ordered_json::object_t& to);

nlohmann::ordered_json ToLibrary(const Json& value) {
    if (value.isBool()) return value.AsBool();
    if (value.isInteger()) return value.AsInt64();
    if (value.isNumber()) return value.isFinite() ? nlohmann::ordered_json(value.AsDouble()) : nullptr;
    if (value.isString()) return value.AsString();
    nlohmann::ordered_json result;
    if (value.isArray()) {
        result = nlohmann::ordered_json::array();
        for (const Json& item : value.AsArray()) result.push_back(ToLibrary(item));
    } else if (value.isObject()) {
        result = nlohmann::ordered_json::object();
        AddMembers(value.AsObject(), result.get_ref<nlohmann::ordered_json::object_t&>());
    }
    return result;
}

/// The library's own way to add a member looks for its key among all those before it, which is quadratic. A key may
/// come twice only in an object made from a list of members; it keeps its first place and takes the later value.
void AddMembers(const Json::Object& from, nlohmann::ordered_json::object_t& to) {
    using Members = nlohmann::ordered_json::object_t::Container;
    to.reserve(from.size());
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(from.size());
    for (const auto& [key, member] : from) {
        const auto [place, isNew] = places.try_emplace(key, to.size());
        if (isNew) {
            to.Members::emplace_back(key, ToLibrary(member));
        } else {
            std::next(to.begin(), static_cast<std::ptrdiff_t>(place->second))->second = ToLibrary(member);
        }
    }
}

std::string_view KindOf(const Json& value) {
    if (value.isNull()) return "null";
    if (value.isBool()) return "a boolean";
    if (value.isNumber()) return "a number";
    if (value.isString()) return "a string";
    return value.isArray() ? "an array" : "an object";
}

JsonError NotFinite(std::string_view kind, double value) {
    return JsonError(fmt::format("expected {}, found {}, which is not a finite number", kind, value));
}

double ShortestDouble(float value) {
    const std::string text = fmt::format("{}", value);
    double result = value;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

}  // namespace

struct Json::Index {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    /// The first place of each key.
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> places;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : m_Value(ShortestDouble(value)) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(const char* text) : m_Value(std::string(text)) {}
Json::Json(std::string_view text) : m_Value(std::string(text)) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(Array items) : m_Value(std::move(items)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}
Json::Json(const Json& other) : m_Value(other.m_Value) {}
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    m_Value = std::move(other.m_Value);
    m_Index = std::move(other.m_Index);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

Json Json::ParseLenient(std::string_view text) {
    std::string standard(text);
    Builder builder(StandInForNonFinite(standard));
    nlohmann::json::sax_parse(standard, &builder);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&m_Value)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", kind, KindOf(*this)));
}

bool Json::isFinite() const {
    const double* value = std::get_if<double>(&m_Value);
    return isInteger() || (value && std::isfinite(*value));
}

bool Json::AsBool() const {
    return Expect<bool>("a boolean");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonError(Dump() + " is out of range");
    return static_cast<int>(AsInt64());
}

std::int64_t Json::AsInt64() const {
    if (isInteger()) return std::get<std::int64_t>(m_Value);
    const double value = Expect<double>("an integer");
    if (!std::isfinite(value)) throw NotFinite("an integer", value);
    if (value != std::trunc(value)) throw JsonError("expected an integer, found " + Dump());
    if (std::abs(value) >= 0x1p63) throw JsonError(Dump() + " is out of range");
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    if (std::isinf(value)) throw JsonError(Dump() + " is out of range");
    return value;
}

double Json::AsDouble() const {
    if (isInteger()) return static_cast<double>(AsInt64());
    const double value = Expect<double>("a number");
    if (!std::isfinite(value)) throw NotFinite("a number", value);
    return value;
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a string");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

std::size_t Json::size() const {
    if (isArray()) return AsArray().size();
    return isObject() ? AsObject().size() : 0;
}

const Json* Json::Find(std::string_view key) const {
    const Object* members = std::get_if<Object>(&m_Value);
    if (!members) return nullptr;
    if (m_Index) {
        const auto place = m_Index->places.find(key);
        return place == m_Index->places.end() ? nullptr : &(*members)[place->second].second;
    }
    const auto member = std::ranges::find(*members, key, &Object::value_type::first);
    return member == members->end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

const Json& Json::At(std::size_t index) const {
    if (index >= AsArray().size()) throw JsonError(fmt::format("there is no item {} among {}", index, size()));
    return AsArray()[index];
}

Json::Object& Json::Members() {
    return const_cast<Object&>(AsObject());
}

void Json::IndexMembers() {
    const Object& members = AsObject();
    if (m_Index || members.size() < kIndexedFrom) return;
    auto index = std::make_unique<Index>();
    index->places.reserve(members.size());
    for (std::size_t place = 0; place < members.size(); ++place) index->places.try_emplace(members[place].first, place);
    m_Index = std::move(index);
}

Json& Json::Set(std::string_view key, Json value) {
    if (isNull()) m_Value = Object();
    Object& members = Members();
    IndexMembers();
    if (const Json* member = Find(key)) return const_cast<Json&>(*member) = std::move(value);
    if (m_Index) m_Index->places.try_emplace(std::string(key), members.size());
    return members.emplace_back(key, std::move(value)).second;
}

void Json::Remove(std::string_view key) {
    Object* members = std::get_if<Object>(&m_Value);
    if (!members || (m_Index && !m_Index->places.contains(key))) return;
    std::erase_if(*members, [key](const auto& member) { return member.first == key; });
    m_Index.reset();
}

Json& Json::Add(Json item) {
    if (isNull()) m_Value = Array();
    return const_cast<Array&>(AsArray()).emplace_back(std::move(item));
}

void Json::MergePatch(const Json& patch) {
    if (!patch.isObject()) {
        *this = patch;
        return;
    }
    if (!isObject()) {
        m_Value = Object();
        m_Index.reset();
    }
    IndexMembers();
    // While there is an index, a removed member only leaves it, and all of them leave the list at the end in one pass.
    std::vector<bool> isRemoved;
    for (const auto& [key, change] : patch.AsObject()) {
        if (!change.isNull()) {
            auto* member = const_cast<Json*>(Find(key));
            (member ? *member : Set(key, Json())).MergePatch(change);
        } else if (!m_Index) {
            Remove(key);
        } else if (const auto place = m_Index->places.find(key); place != m_Index->places.end()) {
            isRemoved.resize(Members().size());
            isRemoved[place->second] = true;
            m_Index->places.erase(place);
        }
    }
    if (isRemoved.empty()) return;
    Object& members = Members();
    std::size_t kept = 0;
    for (std::size_t place = 0; place < members.size(); ++place) {
        if (place < isRemoved.size() && isRemoved[place]) continue;
        if (kept != place) members[kept] = std::move(members[place]);
        ++kept;
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
    m_Index.reset();
    IndexMembers();
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) {
        return isFinite() && other.isFinite() && AsDouble() == other.AsDouble();
    }
    if (!isObject() || !other.isObject()) return m_Value == other.m_Value;
    return size() == other.size() && std::ranges::all_of(AsObject(), [&other](const auto& member) {
               const Json* twin = other.Find(member.first);
               return twin && *twin == member.second;
           });
}

void Json::SetBool(bool value) {
    m_Value = value;
}

void Json::SetInteger(std::int64_t value) {
    m_Value = value;
}

}  // namespace Platform
