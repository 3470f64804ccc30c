// Screen templates: JSON documents of elements and components (format in docs/templates.md),
// validated when loaded and cloned into live elements.
//
// Index
//   FieldReader        reads one component's fields; records errors naming template and element
//     Get              a field as float, int, bool, string, Vec2, Vec3, Color or Padding
//     GetEnum          a field that is one of the given names
//     Has / Fail       presence check, and an error of the reader's own
//   ComponentRegistry  component kinds by name: factory and field reader; higher layers add theirs
//     Register<T>      a kind; T must be default-constructible (copyable T clones faster)
//     Find / Contains / Names
//   RegisterBuiltinComponents  adds the view's own kinds (done by every World)
//   Template           one loaded template: Name, Root description, ElementCount
//   TemplateResult     the template or the list of errors (never both)
//   ParseTemplate      bytes -> template; every problem reported, never a crash
//   TemplateLibrary    templates by asset name, loaded through an AssetSource and kept
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/view/component.hpp"
#include "platform/view/layout.hpp"

namespace zs::platform {

class AssetSource;

class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string where, std::vector<std::string>& errors)
        : fields_(fields), where_(std::move(where)), errors_(errors)
    {}

    // True when the field is present and well-formed (then `out` is set). A missing field is an
    // error only when `required`; a malformed one always is.
    bool Get(std::string_view key, float& out, bool required = false);
    bool Get(std::string_view key, int& out, bool required = false);
    bool Get(std::string_view key, bool& out, bool required = false);
    bool Get(std::string_view key, std::string& out, bool required = false);
    // [x, y]
    bool Get(std::string_view key, Vec2& out, bool required = false);
    // [x, y] or [x, y, z] (z 0 or, for scales, as given)
    bool Get(std::string_view key, Vec3& out, bool required = false);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with components 0..1
    bool Get(std::string_view key, Color& out, bool required = false);
    // [left, right, top, bottom] or a single number for all four
    bool Get(std::string_view key, Padding& out, bool required = false);
    // One of the names; the error lists the allowed ones.
    template <class E>
    bool GetEnum(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> names,
                 bool required = false);
    bool Has(std::string_view key) const { return fields_.contains(key); }
    // Records an error of the caller's own about this component.
    void Fail(std::string_view message);
    // Field names present that no Get asked for (the loader reports them as unknown).
    std::vector<std::string> Unread() const;

private:
    const nlohmann::json* Lookup(std::string_view key, bool required);
    void Bad(std::string_view key, std::string_view expected);
    const nlohmann::json& fields_;
    std::string where_;
    std::vector<std::string>& errors_;
    std::vector<std::string> read_;
};

class ComponentRegistry {
public:
    struct Kind {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        std::function<void(Component&, FieldReader&)> read;
        // Copies a prototype; absent for kinds that cannot be copied (they are read again).
        std::function<std::unique_ptr<Component>(const Component&)> copy;
    };

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Registers (or replaces) the kind `name`; `read` sets the component's fields.
    template <class T>
    void Register(std::string name, std::function<void(T&, FieldReader&)> read = {});
    const Kind* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::vector<std::string> Names() const;

private:
    void Add(Kind kind);
    std::map<std::string, std::unique_ptr<Kind>, std::less<>> kinds_;
};

// Rect, Canvas, CanvasScaler, GraphicRaycaster, CanvasGroup, Image, Text, Mask, RectMask,
// GridLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter, LayoutElement,
// ScrollRect, Button, EventTrigger.
void RegisterBuiltinComponents(ComponentRegistry& registry);

struct TemplateResult;

// A parsed, validated template. Immutable; clone it with World::Clone.
class Template {
public:
    struct ComponentNode {
        const ComponentRegistry::Kind* kind = nullptr;
        nlohmann::json fields;
        std::shared_ptr<const Component> prototype;
    };
    struct RectLayout {
        Vec2 anchorMin{0.5F, 0.5F}, anchorMax{0.5F, 0.5F}, pivot{0.5F, 0.5F};
        Vec2 anchoredPosition{}, sizeDelta{100, 100};
        Vec3 scale{1, 1, 1};
        float rotation = 0;
    };
    struct ElementNode {
        std::string name;
        bool active = true;
        RectLayout rect;
        std::vector<ComponentNode> components;
        std::vector<ElementNode> children;
    };

    const std::string& Name() const { return name_; }
    const ElementNode& Root() const { return root_; }
    // Elements in the whole tree.
    std::size_t ElementCount() const { return count_; }

private:
    friend struct TemplateBuilder;
    friend TemplateResult ParseTemplate(std::string_view, std::string_view, const ComponentRegistry&,
                                        const AssetSource*);
    std::string name_;
    ElementNode root_;
    std::size_t count_ = 0;
};

struct TemplateResult {
    std::shared_ptr<const Template> value;
    // "name: element/path: message", one per problem.
    std::vector<std::string> errors;
    bool Ok() const { return value != nullptr; }
};

// Parses and validates `bytes` as the template `name`. `includes` (optional) resolves the
// "include" of an element: another template cloned in its place.
TemplateResult ParseTemplate(std::string_view name, std::span<const std::uint8_t> bytes,
                             const ComponentRegistry& registry, const AssetSource* includes = nullptr);
TemplateResult ParseTemplate(std::string_view name, std::string_view text, const ComponentRegistry& registry,
                             const AssetSource* includes = nullptr);

class TemplateLibrary {
public:
    TemplateLibrary(const ComponentRegistry& registry) : registry_(registry) {}
    void SetSource(const AssetSource* source);
    // The template `name`, loaded on first use; errors are logged and null returned.
    std::shared_ptr<const Template> Get(std::string_view name);
    // Like Get, with the errors.
    TemplateResult Load(std::string_view name);
    void Clear() { cache_.clear(); }

private:
    const ComponentRegistry& registry_;
    const AssetSource* source_ = nullptr;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache_;
};

}  // namespace zs::platform

#include "platform/view/template_inl.hpp"
