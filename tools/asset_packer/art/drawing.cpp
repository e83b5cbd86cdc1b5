/*
 * Turns SVG files into sprite descriptions and those into PNG pictures. ReadDrawings parses a file
 * with libxml2, splits a sheet into one document for each sprite and checks names, sizes and
 * borders, so that RenderPng can rely on a valid pixel size. RenderPng needs nothing but the
 * Drawing: it loads the stored SVG text with librsvg and paints it with cairo. Failures leave as
 * std::runtime_error with the file in the message, and objects of the C libraries are held by
 * owners that free them on the way out.
 */
#include "drawing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

namespace Packer {
namespace {

/// Baked pixels per logical pixel: one to one in a window 1080 wide.
constexpr float kBakeScale = 1.5f;
constexpr int kMaxPixels = 4000;

// The constant converts to the function pointer it holds, which makes it a deleter without state:
// the owner stays as small as a raw pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Document = Owned<xmlDoc, xmlFreeDoc>;

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Copies the text and gives it back to libxml2, which allocated it. The text must not be null.
std::string Take(xmlChar* text) {
    std::string copy = reinterpret_cast<const char*>(text);
    xmlFree(text);
    return copy;
}

// A missing attribute gives nullopt, whereas an empty one gives an empty string.
std::optional<std::string> Attribute(xmlNode* element, const char* name) {
    xmlChar* value = xmlGetProp(element, Xml(name));
    return value ? std::optional(Take(value)) : std::nullopt;
}

/// Leaves the numbers alone when the attribute is absent.
template <class... Floats>
void ReadNumbers(xmlNode* element, const char* name, Floats&... numbers) {
    const std::optional<std::string> text = Attribute(element, name);
    if (!text) return;
    std::istringstream stream(*text);
    // Reads the numbers from left to right, separated by blanks, and fails as soon as one is
    // missing. "0.5,0.5" stops at the comma; text after the last number is ignored.
    if (!(stream >> ... >> numbers)) {
        throw std::runtime_error(std::string(name) + " needs " + std::to_string(sizeof...(numbers)) + " number(s)");
    }
}

// Takes only direct children, in document order. Isolate depends on that order, because its index
// counts in this list.
std::vector<xmlNode*> SpritesOfSheet(xmlNode* root) {
    std::vector<xmlNode*> sprites;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (xmlStrEqual(child->name, Xml("svg"))) sprites.push_back(child);
    }
    return sprites;
}

std::string Serialize(xmlDoc* document) {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document, &text, &size);
    return Take(text);
}

/// The sheet cut down to one sprite. The others become definitions, so that it can still `<use>` them.
std::string Isolate(xmlDoc* sheet, size_t index) {
    // A deep copy, since the steps below tear the sheet apart and the next sprite needs it whole.
    // That is also why the sprite comes as an index: a node of the sheet would not belong to the
    // copy.
    const Document copy(xmlCopyDoc(sheet, 1));
    xmlNode* root = xmlDocGetRootElement(copy.get());
    const std::vector<xmlNode*> sprites = SpritesOfSheet(root);
    xmlNode* definitions = xmlNewChild(root, root->ns, Xml("defs"), nullptr);
    for (xmlNode* sprite : sprites) {
        // The position only matters on the sheet. If it stayed, the sprite would be drawn away
        // from the origin and partly or wholly outside its own picture.
        xmlUnsetProp(sprite, Xml("x"));
        xmlUnsetProp(sprite, Xml("y"));
        if (sprite == sprites[index]) continue;
        // The node has to leave its old place first, as xmlAddChild does not detach it from its
        // former siblings.
        xmlUnlinkNode(sprite);
        xmlAddChild(definitions, sprite);
    }
    // The sheet's viewBox would scale and shift the sprite. Without it, and with the sprite's own
    // size on the root, one unit stays one unit.
    xmlUnsetProp(root, Xml("viewBox"));
    for (const char* side : {"width", "height"}) {
        xmlSetProp(root, Xml(side), Xml(Attribute(sprites[index], side).value_or("0").c_str()));
    }
    return Serialize(copy.get());
}

/// `label` is "Name" or "Name.pt".
Drawing Describe(const std::filesystem::path& file, const std::string& label, xmlNode* element, std::string svg) {
    // For "Coin.pt" the dot is at 4 and 7 - 4 = 3, the dot and two letters. "Coin.old.pt" is
    // refused, because the first dot counts.
    const size_t dot = label.find('.');
    Drawing drawing{.file = file, .name = label.substr(0, dot), .svg = std::move(svg)};
    Engine::SpriteHeader& header = drawing.header;
    if (drawing.name.empty()) throw std::runtime_error("a sprite has no id");
    if (dot != std::string::npos) {
        if (label.size() - dot != 3) throw std::runtime_error(label + " does not end in a two-letter language");
        label.copy(header.language.data(), 2, dot + 1);
    }

    float scale = 1;
    ReadNumbers(element, "width", header.width);
    ReadNumbers(element, "height", header.height);
    ReadNumbers(element, "data-border", header.borderLeft, header.borderTop, header.borderRight, header.borderBottom);
    ReadNumbers(element, "data-pivot", header.pivotX, header.pivotY);
    ReadNumbers(element, "data-scale", scale);
    // Rounded up, so that no part of a pixel is lost: 33 wide gives 49.5 and so 50 pixels. At a
    // scale of 1, a width of 2666 is the largest whole one that passes, with 3999.
    const float width = std::ceil(header.width * scale * kBakeScale);
    const float height = std::ceil(header.height * scale * kBakeScale);
    if (std::min(width, height) < 1) throw std::runtime_error(label + " needs a width and a height");
    if (std::max(width, height) > kMaxPixels) throw std::runtime_error(label + " is too large; lower its data-scale");
    // Borders are in logical units like the size, so data-scale plays no part. They may meet, but
    // not overlap.
    if (header.borderLeft + header.borderRight > header.width ||
        header.borderTop + header.borderBottom > header.height) {
        throw std::runtime_error("the borders of " + label + " overlap");
    }
    drawing.pixelWidth = static_cast<int>(width);
    drawing.pixelHeight = static_cast<int>(height);
    return drawing;
}

std::vector<Drawing> Read(const std::filesystem::path& file) {
    // Nothing is fetched from the network, and libxml2 prints no errors itself, as they are
    // reported through the exception below.
    const Document document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR));
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error("not well-formed XML at line " + std::to_string(error ? error->line : 0));
    }
    xmlNode* root = xmlDocGetRootElement(document.get());
    if (!Attribute(root, "data-sheet")) return {Describe(file, file.stem(), root, Serialize(document.get()))};

    // For "Icons.pt.svg" this is ".pt", with the dot, and for "Icons.svg" it is empty. Added to an
    // id, it gives the label that Describe takes apart.
    const std::string language = file.stem().extension();
    std::vector<Drawing> drawings;
    for (xmlNode* sprite : SpritesOfSheet(root)) {
        const std::string label = Attribute(sprite, "id").value_or("") + language;
        // One drawing is added for each sprite, so the number so far is the index of the current
        // sprite.
        drawings.push_back(Describe(file, label, sprite, Isolate(document.get(), drawings.size())));
    }
    return drawings;
}

// Takes over the error, which must not be null, and frees it once its message is in the exception.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(drawing.file.string() + ": " + drawing.name + ": " + error->message);
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file) {
    try {
        return Read(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

std::string RenderPng(const Drawing& drawing) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!handle) Fail(drawing, error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, drawing.pixelWidth, drawing.pixelHeight));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, drawing.header.width, drawing.header.height};
    // Stretches the logical size to the rounded pixel size, here by 50 / 33 and not by exactly
    // 1.5, so that no edge is left partly empty.
    cairo_scale(context.get(), drawing.pixelWidth / viewport.width, drawing.pixelHeight / viewport.height);
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(drawing, error);

    std::string png;
    // Cairo hands over the PNG in pieces and passes &png back as the target. The lambda captures
    // nothing, as it has to convert to a plain C function pointer.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(drawing.file.string() + ": " + drawing.name + " could not be encoded");
    }
    return png;
}

}  // namespace Packer
