/*
 * Plays script lines against a scene: Execute splits off the command, Run calls the matching
 * operation, and a thrown error becomes the answer. Operations look objects up by name among those
 * that show, send input through the same router that does the hit testing, and let time pass only
 * through the runUntil_ callback. Most actions end by waiting one frame, so that the next command
 * meets their result.
 */
#include "engine/host/Driver.h"

#include <chrono>
#include <span>

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace vantor {
namespace {

// Bounds Until by the real clock, however fast or slowly the callback lets the scene's time pass.
constexpr auto kRealPatience = std::chrono::minutes(10);
constexpr int kLargestScreenSide = 8192;

// "type hello world" gives "type" and "hello world". Without a space the second part is empty; the
// min keeps substr within the line, as it throws beyond the end.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view line) {
    const std::size_t space = std::min(line.find(' '), line.size());
    return {line.substr(0, space), line.substr(std::min(space + 1, line.size()))};
}

// Walks upwards and strikes off the wanted names from the last to the first. Levels in between may
// be skipped: "A/B" fits an object under A, X, B. With no names wanted, the answer is true.
bool LiesBelow(const SceneObject& object, std::span<const std::string> ancestors) {
    for (const SceneObject* above = object.Parent(); above && !ancestors.empty(); above = above->Parent()) {
        if (above->Name() == ancestors.back()) ancestors = ancestors.first(ancestors.size() - 1);
    }
    return ancestors.empty();
}

// An active block may still be left out in this orientation.
bool Shows(const SceneObject& object) {
    auto* block = object.Get<ui::Block>();
    return object.IsActiveInHierarchy() && (!block || block->ScreenRect() != Rect{});
}

// The first component that gives a text decides, even when that text is empty.
std::optional<std::string> OwnText(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto text = component->DisplayText()) return text;
    }
    return std::nullopt;
}

std::string TextOf(SceneObject& object) {
    const SceneObject* speaker =
        object.Search([](const SceneObject& inner) { return OwnText(inner).has_value(); }, false);
    return speaker ? *OwnText(*speaker) : "";
}

// Objects without a name leave their children, and their text, to the nearest named one.
void Describe(const SceneObject& object, Json& parent) {
    // A hidden object takes its whole subtree out of the description.
    if (!Shows(object)) return;
    const bool named = !object.Name().empty();
    Json own = {{"name", object.Name()}};
    Json& entry = named ? own : parent;
    if (const auto text = OwnText(object); text && !text->empty()) {
        // Texts that meet in one entry are joined by a line break: "Gold" and then "250" give
        // "Gold\n250".
        entry["text"] = entry.contains("text") ? entry["text"].get<std::string>() + "\n" + *text : *text;
    }
    for (const auto& child : object.Children()) Describe(*child, entry);
    // Added only after the children have filled it, since the entry is moved away here.
    if (named) parent["children"].push_back(std::move(own));
}

std::string PathOf(const SceneObject* object) {
    std::string path;
    for (; object; object = object->Parent()) {
        if (!object->Name().empty()) path.insert(0, object->Name() + (path.empty() ? "" : "/"));
    }
    return path;
}

}  // namespace

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the check below. "540" alone is both front and
    // back, which is why the count of sides is checked too.
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    const bool sane = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= kLargestScreenSide;
    return sides.size() == 2 && sane ? std::optional(size) : std::nullopt;
}

Driver::Driver(Scene& scene, HeadlessDevice& device, RunUntil runUntil)
    : scene_(scene), device_(device), runUntil_(std::move(runUntil)), input_(scene), screenshots_(scene) {}

std::string Driver::Execute(std::string_view line) {
    std::string answer;
    try {
        const auto [command, argument] = SplitFirstWord(Trim(line));
        const auto value = Run(command, argument);
        answer = value && !value->empty() ? "ok " + *value : "ok";
    } catch (const std::exception& error) {
        answer = std::string("error ") + error.what();
    }
    // Keeps each answer on one line, so a text with line breaks cannot be taken for several
    // answers.
    return ReplaceAll(answer, "\n", "\\n");
}

std::optional<std::string> Driver::Run(std::string_view command, std::string_view argument) {
    // Turns a missing or unreadable argument into an error that names the command, such as "wait
    // needs a number of seconds".
    const auto required = [&](const auto& value, const char* expected) {
        if (!value) throw DriverError(fmt::format("{} needs {}", command, expected));
        return *value;
    };
    const auto word = [&](const char* expected) {
        return required(argument.empty() ? std::nullopt : std::optional(argument), expected);
    };

    // The questions return their value at once; the actions below fall through to the empty
    // result, which Execute answers with a plain "ok".
    if (command == "text") return Text(word("a name"));
    if (command == "visible") return Visible(word("a name")) ? "true" : "false";
    if (command == "tree") return Tree();

    if (command == "tap") {
        Tap(word("a name"));
    } else if (command == "type") {
        // Unlike the other arguments, this one may be empty.
        Type(std::string(argument));
    } else if (command == "wait") {
        Wait(required(ParseDouble(argument), "a number of seconds"));
    } else if (command == "until") {
        const auto [name, text] = SplitFirstWord(word("a name"));
        Until(name, text);
    } else if (command == "size") {
        Resize(required(ParseScreenSize(argument), "a size such as 540x960"));
    } else if (command == "shot") {
        Shot(std::string(word("a file name")));
    } else {
        throw DriverError(fmt::format("unknown command '{}'", command));
    }
    return std::nullopt;
}

void Driver::Tap(std::string_view name) {
    using Kind = InputEvent::Kind;
    // Throws before any event is sent, so a refused tap presses nothing.
    const Vec2 point = TapPoint(name);
    for (const Kind kind : {Kind::PointerMove, Kind::PointerDown, Kind::PointerUp, Kind::PointerLeave}) {
        input_.Handle({kind, point});
    }
    Wait(Loop::kFrameSeconds);
}

// Runs the same checks as Tap without pressing, but it does scroll the object into view. Errors
// other than DriverError pass through.
bool Driver::CanTap(std::string_view name) {
    try {
        TapPoint(name);
        return true;
    } catch (const DriverError&) {
        return false;
    }
}

Vec2 Driver::TapPoint(std::string_view name) {
    SceneObject& object = Require(name);
    // Starts off the screen, so an object with neither a block nor a main camera to place it is
    // refused below.
    Vec2 point(-1);
    if (auto* block = object.Get<ui::Block>()) {
        // Scrolling comes first because it moves the rectangle whose centre is taken.
        block->ScrollIntoView();
        point = block->ScreenRect().Center();
    } else if (const Camera* camera = Camera::Main(scene_)) {
        point = camera->WorldToScreenPoint(object.WorldPosition());
    }
    const Vec2 screen = device_.size;
    if (!Rect{0, 0, screen.x, screen.y}.Contains(point)) throw DriverError(fmt::format("{} is off the screen", name));

    // A caption is tapped through the button that it is on.
    const SceneObject* hit = input_.ObjectAt(point);
    if (!hit) throw DriverError(fmt::format("{} does not take taps now", name));
    // The hit may be the object, something inside it or something that contains it. Anything else
    // lies on top and would get the press instead.
    if (!hit->IsSelfOrDescendantOf(object) && !object.IsSelfOrDescendantOf(*hit)) {
        throw DriverError(fmt::format("{} is covered by {}", name, PathOf(hit)));
    }
    return point;
}

void Driver::Type(const std::string& text) {
    ui::Canvas* canvas = input_.Canvas();
    if (!canvas || !canvas->ReplaceFocusedText(text)) throw DriverError("no input has the focus");
    Wait(Loop::kFrameSeconds);
}

void Driver::Wait(double seconds) {
    if (seconds < 0) throw DriverError("time does not run backwards");
    // A quit ends the wait early and is not an error.
    runUntil_([this] { return scene_.IsQuitRequested(); }, seconds);
}

void Driver::Until(std::string_view name, std::string_view text, double limitSeconds) {
    const auto giveUpAt = std::chrono::steady_clock::now() + kRealPatience;
    bool found = false;
    // Finding the object walks the whole scene, so it is not repeated each frame while the scene's objects stay as
    // they are. An object that is there but laid out empty, such as a label that collapses without text, may show
    // without any change of them, so one not found yet is looked for again now and then.
    std::optional<std::uint64_t> searchedAt;
    int framesSinceSearch = 0;
    SceneObject* object = nullptr;
    const auto isOver = [&] {
        // searchedAt is empty at first and differs from any version, so the first check always
        // searches.
        const bool changed = std::exchange(searchedAt, scene_.StructureVersion()) != scene_.StructureVersion();
        // The counter runs only while the object is missing and the structure is unchanged, so
        // every tenth such check searches again. A found object is kept until the structure
        // changes, as it may be gone after that.
        if (changed || (!object && ++framesSinceSearch % kFramesBetweenSearches == 0)) object = Find(name);
        found = object && Contains(TextOf(*object), text);
        return found || scene_.IsQuitRequested() || std::chrono::steady_clock::now() > giveUpAt;
    };
    runUntil_(isOver, limitSeconds);
    // Decided by the last check and not by the callback's result, because isOver also ends the
    // wait on a quit or when real time runs out.
    if (found) return;
    if (scene_.IsQuitRequested()) throw DriverError("the game has quit");
    if (!object) throw DriverError(fmt::format("{} did not appear", name));
    throw DriverError(fmt::format("{} still reads '{}'", name, TextOf(*object)));
}

std::string Driver::Text(std::string_view name) const {
    return TextOf(Require(name));
}

std::string Driver::Tree() const {
    Json root = {{"children", Json::array()}};
    Describe(scene_.Root(), root);
    // The wrapper only acts as the parent of the scene's root; the answer is its list, which is []
    // when the root does not show.
    return DumpJson(root["children"]);
}

void Driver::Resize(glm::ivec2 size) {
    // The wait after the change gives the scene a frame at its new size before the next command.
    device_.size = size;
    scene_.Invalidate();
    Wait(Loop::kFrameSeconds);
}

void Driver::Shot(const std::string& path) {
    WritePng(screenshots_.Take(), path);
}

SceneObject* Driver::Find(std::string_view name) const {
    const std::vector<std::string> path = Split(name, '/');
    const auto matches = [&](const SceneObject& object) {
        // For "Menu/Play" the object must be called Play and have Menu somewhere above it. The
        // name is compared first, so the walk up the parents is made for few objects.
        return object.Name() == path.back() && LiesBelow(object, std::span(path).first(path.size() - 1)) &&
               Shows(object);
    };
    return scene_.Root().Search(matches, false);
}

SceneObject& Driver::Require(std::string_view name) const {
    SceneObject* object = Find(name);
    if (!object) throw DriverError(fmt::format("{} is not visible", name));
    return *object;
}

}  // namespace vantor
