// Reads blueprint files and works in their includes, parameters, repeats and styles.
#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/base/parse.h"
#include "engine/scene/blueprint.h"

namespace {
using Node = BlueprintNode;
using Nodes = std::vector<std::shared_ptr<const Node>>;
using Attributes = std::vector<Node::Attribute>;

// Limits both nested includes and chains of style bases, which would otherwise recurse without end
// when they form a circle.
constexpr int kDeepestInclude = 32;
constexpr std::string_view kThemeFile = "theme.xml";

/// What an element sees while its file is expanded.
struct Scope {
    // A repeat copies the scope and sets `i` and `n` in the copy, so the outer values return after
    // it.
    StringMap<std::string> parameters;
    /// The children of the `<include>`, until a `<slot/>` takes them.
    Nodes* content = nullptr;
    int depth = 0;
};

void Expand(const Node& source, const Scope& scope, Nodes& into);

/// Turns offsets, asked for in rising order, into line numbers.
struct LineCounter {
    int At(ptrdiff_t offset) {
        // Only the text since the last offset is counted, so a whole document is scanned once. An
        // offset that lies further back gives the current line.
        const auto target = std::max(counted, static_cast<size_t>(offset));
        line += Assets::LineAt(text.substr(counted), target - counted) - 1;
        counted = target;
        return line;
    }

    std::string_view text;
    size_t counted = 0;
    int line = 1;
};

std::shared_ptr<const Node> Convert(pugi::xml_node element, const std::string& file,
                                    LineCounter& lines) {
    auto node = std::make_shared<Node>();
    node->kind = element.name();
    node->file = file;
    // Set before anything can fail, since Fail reports it, and before the children are converted,
    // so that the offsets rise.
    node->line = lines.At(element.offset_debug());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // Find sees only the first of two equal names, so the second would be lost without a word.
        if (node->Find(attribute.name())) node->Fail(fmt::format("'{}' twice", attribute.name()));
        node->attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : element.children()) {
        // By default pugixml drops comments and blank text, so what is left here is real text or
        // CDATA.
        if (child.type() != pugi::node_element) node->Fail("text belongs in an attribute");
        node->children.push_back(Convert(child, file, lines));
    }
    return node;
}

std::shared_ptr<const Node> ParseXml(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw AssetError(file, Assets::LineAt(text, result.offset), result.description());
    }
    // The counter only views `text`, which must outlive the conversion. The nodes copy their
    // strings, so the document may go afterwards.
    LineCounter lines{text};
    return Convert(document.document_element(), file, lines);
}

StringMap<std::shared_ptr<const Node>>& FilesRead() {
    static StringMap<std::shared_ptr<const Node>> files;
    return files;
}

const Node& ReadFile(const std::string& file) {
    auto& known = FilesRead()[file];
    // If parsing throws, an empty entry stays in the map; the next call then tries again. The node
    // is held by pointer, so the reference given out survives growth of the map.
    if (!known) known = ParseXml(Assets::Read(file), file);
    return *known;
}

/// A file that was read is kept, so it need not be looked for again.
bool IsThere(const std::string& file) {
    const auto found = FilesRead().find(file);
    // The pointer is tested too, because a failed read leaves an empty entry behind.
    return (found != FilesRead().end() && found->second) || Assets::Exists(file);
}

std::optional<std::string> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Node::Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    // Taking the attribute out keeps it from reaching the finished element, where an attribute
    // that nothing reads is an error.
    attributes.erase(found);
    return value;
}

/// Replaces `$name` and `${name}`; `$$` is a dollar sign.
std::string Substitute(std::string_view text, const Scope& scope, const Node& source) {
    std::string result;
    for (size_t at; (at = text.find('$')) != std::string_view::npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const bool braced = text.starts_with('{');
        text.remove_prefix(braced);
        // A name ends at the first character that is no letter or digit, so `$i_x` is the
        // parameter `i` followed by `_x`. With `n` as 2, `${n}px` gives `2px`.
        const auto end =
            std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c); });
        const std::string_view name(text.begin(), end);
        const auto parameter = scope.parameters.find(name);
        if (parameter == scope.parameters.end())
            source.Fail(fmt::format("no parameter '{}'", name));
        // The value goes straight to the result, so a dollar sign inside it is not replaced again.
        result += parameter->second;
        // The bound matters when the text ends right after a braced name, with no character left
        // to remove.
        text.remove_prefix(std::min(text.size(), name.size() + braced));
    }
    return result += text;
}

const Node* FindStyle(std::string_view kind, std::string_view name) {
    // Built once, at the first lookup, from nodes that the file cache keeps alive. Without a theme
    // file the map is empty.
    static const auto styles = [] {
        StringMap<const Node*> byKey;
        if (!Assets::Exists(kThemeFile)) return byKey;
        for (const auto& style : ReadFile(std::string(kThemeFile)).children) {
            const std::string *kinds = style->Find("for"), *styleName = style->Find("name");
            for (const std::string_view each : Words(kinds ? std::string_view(*kinds) : "*")) {
                // A style for `button text` named `big` is stored as `button big` and `text big`.
                // One without a name has a key that ends in the space.
                const auto key = fmt::format("{} {}", each, styleName ? *styleName : "");
                if (!byKey.emplace(key, style.get()).second)
                    style->Fail("this style is here twice");
            }
        }
        return byKey;
    }();
    auto found = styles.find(fmt::format("{} {}", kind, name));
    // A style for the very kind comes before one for all kinds.
    if (found == styles.end()) found = styles.find(fmt::format("* {}", name));
    return found == styles.end() ? nullptr : found->second;
}

void ApplyStyles(Node& node, std::string_view names, int depth);

/// Adds what the element does not say itself. A style's children come before the element's own.
void ApplyStyle(Node& node, const Node& style, int depth) {
    for (const auto& [name, value, fromStyle, parsed] : style.attributes) {
        // What is already on the node stays, so whatever is applied first wins. The three names
        // skipped describe the style itself.
        if (name == "name" || name == "for" || name == "base" || node.Find(name)) continue;
        node.attributes.push_back({name, value, true});
    }
    Nodes children;
    // The children see no parameters of the element's file. The greater depth stops a style whose
    // children use that same style.
    for (const auto& child : style.children) Expand(*child, {.depth = depth + 1}, children);
    node.children.insert(node.children.begin(), children.begin(), children.end());
    // The base comes after the style's own attributes and so only fills the gaps they leave.
    if (const std::string* base = style.Find("base")) ApplyStyles(node, *base, depth + 1);
}

/// The last name wins.
void ApplyStyles(Node& node, std::string_view names, int depth) {
    if (depth > kDeepestInclude) node.Fail("a style is based on itself");
    std::vector<std::string_view> list = Words(names);
    // Since the first one applied wins, `a b` applies `b` first, and `a` adds only what `b` did
    // not say.
    std::ranges::reverse(list);
    for (const std::string_view name : list) {
        const Node* style = FindStyle(node.kind, name);
        if (!style) node.Fail(fmt::format("no style '{}' for <{}>", name, node.kind));
        ApplyStyle(node, *style, depth);
    }
}

void Build(const Node& source, Attributes attributes, const Scope& scope, Nodes& into,
           Nodes* leftOver);

/// The element's attributes with the parameters put in. One that comes to nothing is left out.
Attributes Substituted(const Node& source, const Scope& scope) {
    Attributes attributes;
    for (const auto& [name, text, fromStyle, parsed] : source.attributes) {
        std::string value = Substitute(text, scope, source);
        const bool isCondition = name == "if" || name == "unless";
        // An empty condition must stay: if `if="$flag"` vanished because the flag is empty,
        // ExpandOnce would take it for true.
        if (!value.empty() || text.empty() || isCondition)
            attributes.push_back({name, std::move(value)});
    }
    return attributes;
}

/// Of `given`, the file's parameters are put in; the rest lands on its root element.
void Include(const std::string& file, Attributes given, Nodes content, int depth, Nodes& into) {
    const Node& root = ReadFile(file);
    if (depth > kDeepestInclude) root.Fail("this file includes itself");
    Scope scope{.content = &content, .depth = depth + 1};
    for (const auto& child : root.children) {
        if (child->kind != "param") continue;
        const std::string *name = child->Find("name"), *fallback = child->Find("default");
        if (!name) child->Fail("a parameter needs a name");
        // Taken out of `given`, so that only what is no parameter remains for the root element.
        std::optional<std::string> value = Take(given, *name);
        if (!value) value = Take(given, "?" + *name);
        if (!value && !fallback) child->Fail(fmt::format("no value was given for '{}'", *name));
        // Parameters are worked out in document order, so a default may use those declared above
        // it.
        std::string text = value ? *value : Substitute(*fallback, scope, *child);
        scope.parameters[*name] = std::move(text);
    }
    Attributes attributes = Substituted(root, scope);
    for (auto& attribute : given) {
        if (attribute.name.starts_with('?')) continue;
        // A given attribute replaces the one that the root element states itself.
        Take(attributes, attribute.name);
        attributes.push_back(std::move(attribute));
    }
    // The slots below the root empty `content` while its children expand; Build then appends what
    // is left.
    Build(root, std::move(attributes), scope, into, &content);
}

/// Includes every file below a folder, ordered by the `stack` number of its root.
void Gather(const std::string& folder, int depth, Nodes& into) {
    std::vector<std::pair<int, std::string>> files;
    for (std::string& file : Assets::List(folder, ".xml")) {
        const Node& root = ReadFile(file);
        const std::string* text = root.Find("stack");
        const std::optional<int> stack = text ? Parse<int>(*text) : 0;
        if (!stack) root.Fail("'stack' must be a whole number");
        files.emplace_back(*stack, std::move(file));
    }
    // Files with the same number are ordered by name, as the pairs compare that next. A file
    // without `stack` counts as 0.
    std::ranges::sort(files);
    for (const auto& [stack, file] : files) Include(file, {}, {}, depth, into);
}

/// Makes one element. A file's root also takes the included content that no slot took.
void Build(const Node& source, Attributes attributes, const Scope& scope, Nodes& into,
           Nodes* leftOver) {
    Nodes children;
    // Expanded in the scope where the element is written, so the content of an include uses the
    // outer file's parameters. This must come before `leftOver` is added, since a slot may still
    // take from it.
    for (const auto& child : source.children) Expand(*child, scope, children);
    if (leftOver) children.insert(children.end(), leftOver->begin(), leftOver->end());
    // Only Gather uses it, and it reads the source node, so it is dropped here.
    Take(attributes, "stack");

    if (source.kind == "include") {
        const std::string file = Take(attributes, "src").value_or("") + ".xml";
        if (!IsThere(file)) source.Fail(fmt::format("no file '{}' to include", file));
        // The include makes no element of its own; its remaining attributes become the given
        // values.
        return Include(file, std::move(attributes), std::move(children), scope.depth, into);
    }
    if (source.kind == "gather") {
        const std::optional<std::string> folder = Take(attributes, "folder");
        if (!folder) source.Fail("<gather> needs a folder");
        return Gather(*folder, scope.depth, into);
    }

    const std::string styles = Take(attributes, "style").value_or("");
    auto node = std::make_shared<Node>(source.kind, std::move(attributes), std::move(children),
                                       source.file, source.line);
    ApplyStyles(*node, styles, scope.depth);
    // The unnamed style comes last, so it only fills what the element and its named styles leave
    // open.
    if (const Node* plain = FindStyle(node->kind, "")) ApplyStyle(*node, *plain, scope.depth);
    into.push_back(std::move(node));
}

void ExpandOnce(const Node& source, const Scope& scope, Nodes& into) {
    // Only an empty text and exactly `false` count as false; `0` holds.
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    Attributes attributes = Substituted(source, scope);
    Take(attributes, "repeat");
    // Decided before Build, so the children of a skipped element are not expanded, which lets a
    // file include itself under a condition that ends.
    if (!holds(Take(attributes, "if").value_or("true"))) return;
    if (holds(Take(attributes, "unless").value_or("false"))) return;
    Build(source, std::move(attributes), scope, into, nullptr);
}

void Expand(const Node& source, const Scope& scope, Nodes& into) {
    if (source.kind == "param") return;
    if (source.kind == "slot") {
        if (!scope.content) return;
        into.insert(into.end(), scope.content->begin(), scope.content->end());
        // Scopes copied for repeats share this list, so the first slot reached takes everything
        // and later ones find it empty.
        return scope.content->clear();
    }
    const std::string* repeat = source.Find("repeat");
    if (!repeat) return ExpandOnce(source, scope, into);

    const std::optional<int> count = Parse<int>(Substitute(*repeat, scope, source));
    if (!count) source.Fail("'repeat' must be a whole number");
    Scope counted = scope;
    // For `repeat="3"`, `i` runs from 0 to 2 and `n` from 1 to 3. Zero or a negative count makes
    // nothing.
    for (int i = 0; i < *count; ++i) {
        counted.parameters["i"] = std::to_string(i);
        counted.parameters["n"] = std::to_string(i + 1);
        ExpandOnce(source, counted, into);
    }
}
}  // namespace

Blueprint Blueprint::Load(std::string_view name, const Parameters& parameters) {
    static StringMap<Blueprint> loaded;
    // The key spells out the parameters in the order given, as in `cell`, a line break and
    // `size=2`. The same parameters in another order are expanded and kept separately.
    std::string key(name);
    for (const auto& [parameter, value] : parameters) {
        key += '\n';
        key += parameter;
        key += '=';
        key += value;
    }
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

    Attributes given;
    for (const auto& [parameter, value] : parameters) given.push_back({parameter, value});
    Nodes nodes;
    Include(std::string(name) + ".xml", std::move(given), {}, 0, nodes);
    // The right side runs first, so when the file came to no element `at` throws and nothing is
    // stored. Later loads share this tree and the notes on its nodes.
    return loaded[key] = Blueprint(nodes.at(0));
}

Blueprint Blueprint::FromText(std::string_view xml) {
    Nodes nodes;
    // Bypasses Include and the cache, so there are no parameters to give: a `param` is skipped,
    // and its name stays unknown to Substitute.
    Expand(*ParseXml(xml, "<text>"), {}, nodes);
    return Blueprint(nodes.at(0));
}
