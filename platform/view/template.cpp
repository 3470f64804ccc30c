// Templates: the component registry, parsing and validation, the library, cloning.
#include "platform/view/template.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

// ---- registry ----

void ComponentRegistry::Add(Kind kind)
{
    // The name is copied out before the kind is moved into its heap copy. Using kind.name as the
    // key instead would read a string that the move on the right-hand side has already emptied.
    std::string name = kind.name;
    // Each Kind sits behind its own pointer, so a pointer from Find stays valid while other kinds
    // are added. Registering the same name again destroys the earlier Kind, and parsed templates
    // keep such pointers in their nodes, so replace a kind before loading templates that use it.
    kinds_[std::move(name)] = std::make_unique<Kind>(std::move(kind));
}

const ComponentRegistry::Kind* ComponentRegistry::Find(std::string_view name) const
{
    // The map's transparent comparison lets a string_view be looked up without building a
    // std::string.
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second.get();
}

// The names come out in sorted order, because the map is ordered by key.
std::vector<std::string> ComponentRegistry::Names() const
{
    std::vector<std::string> out;
    for (const auto& [name, kind] : kinds_) {
        out.push_back(name);
    }
    return out;
}

// ---- parsing ----

namespace {
constexpr int MaxDepth = 64;
// The include stack starts out holding the template's own name, so a limit of 8 leaves room for
// seven nested includes.
constexpr int MaxIncludeDepth = 8;
constexpr std::size_t MaxElements = 200000;
}  // namespace

// One builder serves one ParseTemplate call, included documents too. Its errors member refers to
// the result's own list, so a problem at any depth makes the whole parse fail. ParseTemplate fills
// the members by position, so their order must match that initializer.
struct TemplateBuilder {
    const ComponentRegistry& registry;
    const AssetSource* includes;
    std::string name;
    std::vector<std::string>& errors;
    std::vector<std::string> includeStack;
    std::size_t count = 0;

    void Error(const std::string& path, const std::string& message)
    {
        // Past 100 entries further messages are dropped. The parse still fails, since the list is
        // then not empty.
        if (errors.size() < 100) {
            errors.push_back(name + ": " + path + ": " + message);
        }
    }

    void ReadRect(const nlohmann::json& j, const std::string& path, Template::RectLayout& rect)
    {
        if (!j.is_object()) {
            Error(path, "\"rect\" must be an object");
            return;
        }
        // Field errors are gathered apart so that the limit of 100 can be applied when they are
        // moved to the main list.
        std::vector<std::string> fieldErrors;
        FieldReader r(j, name + ": " + path + ": rect", fieldErrors);
        bool stretch = false;
        // Stretch is applied first so that explicit fields can refine it: stretch with a sizeDelta
        // of [0, -20] keeps the anchors at 0 and 1 but replaces the zero sizeDelta.
        if (r.Get("stretch", stretch) && stretch) {
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
        }
        r.Get("anchorMin", rect.anchorMin);
        r.Get("anchorMax", rect.anchorMax);
        r.Get("pivot", rect.pivot);
        r.Get("anchoredPosition", rect.anchoredPosition);
        r.Get("sizeDelta", rect.sizeDelta);
        // Reading into a local leaves rect.scale alone unless the field is present and
        // well-formed, so a scale taken from an included template survives.
        Vec3 scale{1, 1, 1};
        if (r.Get("scale", scale)) {
            rect.scale = scale;
        }
        r.Get("rotation", rect.rotation);
        // This must follow all the Get calls, because a field counts as unread until one of them
        // has asked for it.
        for (const auto& key : r.Unread()) {
            fieldErrors.push_back(name + ": " + path + ": rect: unknown field \"" + key + "\"");
        }
        for (auto& e : fieldErrors) {
            if (errors.size() < 100) {
                errors.push_back(std::move(e));
            }
        }
    }

    // Appends a component node only when its fields read without error. A faulty component is left
    // out, but reading goes on so that one load can report problems in several components.
    void ReadComponent(const nlohmann::json& j, const std::string& path, Template::ElementNode& out)
    {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Error(path, "every component needs a \"type\" string");
            return;
        }
        const std::string type = j["type"].get<std::string>();
        const ComponentRegistry::Kind* kind = registry.Find(type);
        if (kind == nullptr) {
            Error(path, "unknown component \"" + type + "\"");
            return;
        }
        // The reader works on a copy without "type" and "enabled". Both are handled here, and left
        // in place they would be reported as unknown fields.
        nlohmann::json fields = j;
        fields.erase("type");
        bool enabled = true;
        if (fields.contains("enabled")) {
            if (!fields["enabled"].is_boolean()) {
                Error(path, type + ": field \"enabled\" must be true or false");
            } else {
                enabled = fields["enabled"].get<bool>();
            }
            fields.erase("enabled");
        }
        std::unique_ptr<Component> prototype = kind->make();
        // The reader writes straight into the shared list, so growth past this mark means this
        // component's own fields failed. A bad "enabled" was recorded before the mark, so the
        // remaining fields are still checked and the parse fails at the end anyway.
        const std::size_t before = errors.size();
        FieldReader reader(fields, name + ": " + path + ": " + type, errors);
        // A kind registered without a read function accepts no fields: nothing asks for them, so
        // those given are reported as unknown.
        if (kind->read) {
            kind->read(*prototype, reader);
        }
        for (const auto& key : reader.Unread()) {
            errors.push_back(name + ": " + path + ": " + type + ": unknown field \"" + key + "\"");
        }
        if (errors.size() > before) {
            return;
        }
        prototype->SetEnabled(enabled);
        Template::ComponentNode node;
        node.kind = kind;
        // The flag is put back for kinds that cannot be copied, since Instantiate rebuilds those
        // from the stored fields. Copied kinds start from the prototype, which had it set just
        // above.
        fields["enabled"] = enabled;
        node.fields = std::move(fields);
        node.prototype = std::move(prototype);
        out.components.push_back(std::move(node));
    }

    // Reads the included document's root into the same node the including element will fill, so
    // its values serve as defaults. True means the document was found and is JSON; errors inside
    // it are in the list.
    bool Include(const std::string& asset, const std::string& path, int depth, Template::ElementNode& out)
    {
        if (includes == nullptr) {
            Error(path, "\"include\" of \"" + asset + "\" but no asset source to find it");
            return false;
        }
        // The stack holds just the includes now open. Two siblings may therefore include the same
        // template, while a template that includes itself, directly or through another, is
        // refused.
        if (std::find(includeStack.begin(), includeStack.end(), asset) != includeStack.end() ||
            includeStack.size() >= MaxIncludeDepth) {
            Error(path, "\"include\" of \"" + asset + "\" loops or nests too deep");
            return false;
        }
        auto bytes = includes->Read(asset);
        if (!bytes) {
            Error(path, "\"include\" names a missing template \"" + asset + "\"");
            return false;
        }
        // With the last argument false the parser throws nothing and returns a discarded value for
        // bad JSON.
        auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (doc.is_discarded()) {
            Error(path, "included template \"" + asset + "\" is not valid JSON");
            return false;
        }
        includeStack.push_back(asset);
        ReadElement(doc, path, depth, out);
        includeStack.pop_back();
        return true;
    }

    void ReadElement(const nlohmann::json& j, const std::string& parentPath, int depth, Template::ElementNode& out)
    {
        if (!j.is_object()) {
            Error(parentPath.empty() ? "(root)" : parentPath, "an element must be an object");
            return;
        }
        // The root has depth 0, so depth 64 is accepted and 65 refused. Includes also add to the
        // depth, and the count runs on across included documents.
        if (depth > MaxDepth || ++count > MaxElements) {
            Error(parentPath, "the tree is too deep or too large");
            return;
        }
        // The include is resolved before the element's other keys, wherever it stands in the JSON.
        // The element's own name, active flag and rect fields then replace the included ones,
        // while its components and children are added after them.
        if (j.contains("include")) {
            if (!j["include"].is_string()) {
                Error(parentPath.empty() ? "(root)" : parentPath, "\"include\" must be a template name");
                return;
            }
            if (!Include(j["include"].get<std::string>(), parentPath, depth + 1, out)) {
                return;
            }
        }
        // After an include this is the included root's name, so an including element may leave out
        // its own.
        std::string elementName = out.name;
        if (j.contains("name")) {
            // The slash separates the names in an element path, so a name must not contain one.
            if (!j["name"].is_string() || j["name"].get<std::string>().empty() ||
                j["name"].get<std::string>().find('/') != std::string::npos) {
                Error(parentPath.empty() ? "(root)" : parentPath, "\"name\" must be a non-empty string without '/'");
                return;
            }
            elementName = j["name"].get<std::string>();
        }
        if (elementName.empty()) {
            Error(parentPath.empty() ? "(root)" : parentPath + "/?", "missing required field \"name\"");
            return;
        }
        const std::string path = parentPath.empty() ? elementName : parentPath + "/" + elementName;
        out.name = elementName;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const nlohmann::json& value = it.value();
            if (key == "name" || key == "include" || key == "format") {
                continue;
            }
            if (key == "active") {
                if (value.is_boolean()) {
                    out.active = value.get<bool>();
                } else {
                    Error(path, "\"active\" must be true or false");
                }
            } else if (key == "rect") {
                ReadRect(value, path, out.rect);
            } else if (key == "components") {
                if (!value.is_array()) {
                    Error(path, "\"components\" must be an array");
                    continue;
                }
                for (const auto& c : value) {
                    ReadComponent(c, path, out);
                }
            } else if (key == "children") {
                if (!value.is_array()) {
                    Error(path, "\"children\" must be an array");
                    continue;
                }
                for (const auto& c : value) {
                    // The child is added even when reading it failed. The half-filled node does no
                    // harm, because ParseTemplate discards the tree as soon as there is an error.
                    Template::ElementNode child;
                    ReadElement(c, path, depth + 1, child);
                    out.children.push_back(std::move(child));
                }
            } else {
                Error(path, "unknown field \"" + key + "\"");
            }
        }
    }
};

TemplateResult ParseTemplate(std::string_view name, std::string_view text, const ComponentRegistry& registry,
                             const AssetSource* includes)
{
    TemplateResult result;
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        result.errors.push_back(std::string(name) + ": not valid JSON");
        return result;
    }
    auto tmpl = std::make_shared<Template>();
    TemplateBuilder builder{registry, includes, std::string(name), result.errors, {std::string(name)}, 0};
    builder.ReadElement(doc, "", 0, tmpl->root_);
    // One error is enough to withhold the template: value stays null, and the partly built tree is
    // freed on return.
    if (!result.errors.empty()) {
        return result;
    }
    tmpl->name_ = std::string(name);
    tmpl->count_ = builder.count;
    result.value = std::move(tmpl);
    return result;
}

TemplateResult ParseTemplate(std::string_view name, std::span<const std::uint8_t> bytes,
                             const ComponentRegistry& registry, const AssetSource* includes)
{
    return ParseTemplate(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), registry,
                         includes);
}

// ---- library ----

void TemplateLibrary::SetSource(const AssetSource* source)
{
    source_ = source;
    // Cached templates came from the former source and would otherwise still be returned for their
    // names. Callers that hold a shared pointer keep their template alive.
    cache_.clear();
}

TemplateResult TemplateLibrary::Load(std::string_view name)
{
    auto it = cache_.find(name);
    if (it != cache_.end()) {
        return {it->second, {}};
    }
    TemplateResult result;
    if (source_ == nullptr) {
        result.errors.push_back(std::string(name) + ": no asset source is installed");
        return result;
    }
    auto bytes = source_->Read(name);
    if (!bytes) {
        result.errors.push_back(std::string(name) + ": no such template");
        return result;
    }
    result = ParseTemplate(name, *bytes, registry_, source_);
    // Failures are not kept, so the next Load of that name reads and parses it again and reports
    // its errors anew.
    if (result.Ok()) {
        cache_.emplace(std::string(name), result.value);
    }
    return result;
}

std::shared_ptr<const Template> TemplateLibrary::Get(std::string_view name)
{
    TemplateResult result = Load(name);
    for (const auto& e : result.errors) {
        log::Error("view: " + e);
    }
    return result.value;
}

// ---- cloning ----

namespace {
void ApplyRect(RectTransform& rt, const Template::RectLayout& r)
{
    rt.SetAnchors(r.anchorMin, r.anchorMax);
    rt.SetPivot(r.pivot);
    rt.SetSizeDelta(r.sizeDelta);
    rt.SetAnchoredPosition(r.anchoredPosition);
    rt.SetLocalScale(r.scale);
    rt.SetRotation(r.rotation);
}

// Makes a live component from a node, by copying the validated prototype where the kind allows it,
// otherwise by making a fresh one and reading the stored fields again.
std::unique_ptr<Component> Instantiate(const Template::ComponentNode& node)
{
    if (node.kind->copy) {
        return node.kind->copy(*node.prototype);
    }
    std::unique_ptr<Component> c = node.kind->make();
    std::vector<std::string> ignored;  // validated when the template was loaded
    FieldReader reader(node.fields, {}, ignored);
    if (node.kind->read) {
        node.kind->read(*c, reader);
    }
    c->SetEnabled(node.fields.value("enabled", true));
    return c;
}
}  // namespace

namespace {
// Fills an existing element with the rect, components and, recursively, the children of a node.
// The element's own name and active flag are the caller's task: World::Clone sets them for the
// root, and the loop below for the children.
void CloneInto(World& world, Element& e, const Template::ElementNode& node)
{
    ApplyRect(e.Rect(), node.rect);
    for (const auto& c : node.components) {
        e.AddComponentOwned(Instantiate(c));
    }
    for (const auto& child_node : node.children) {
        Element& child = world.CreateElement(child_node.name, &e);
        child.SetActive(child_node.active);
        CloneInto(world, child, child_node);
    }
}
}  // namespace

Element& World::Clone(const Template& tmpl, Element* parent)
{
    const Template::ElementNode& node = tmpl.Root();
    Element& root = CreateElement(node.name, parent);
    root.activeSelf_ = false;  // nothing wakes until the whole tree is there
    CloneInto(*this, root, node);
    // Activation comes last, with all components and children in place. A root marked inactive in
    // the template stays as it was set above.
    if (node.active) {
        root.SetActive(true);
    }
    return root;
}

Element* World::Clone(std::string_view name, Element* parent)
{
    auto tmpl = templates_.Get(name);
    // A template that fails to load gives null, after Get has logged its errors.
    return tmpl != nullptr ? &Clone(*tmpl, parent) : nullptr;
}

void World::SetAssetSource(const AssetSource* source)
{
    assets_ = source;
    templates_.SetSource(source);
    textures_.SetSource(source);
}

}  // namespace zs::platform
