#include "assets/file_kind.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string_view>

#include "assets/regular_file.hpp"

namespace assets {
namespace {

// Enough for an SVG's XML declaration, a comment or two and the start of its <svg element.
constexpr std::size_t kHeadBytes = 512;

struct Head {
    std::string bytes;
    bool cut = false;        // the file goes on past `bytes`
    std::string unreadable;  // why the file cannot be read, when it cannot
};

Head read_head(const std::string& path) {
    Head head;
    std::optional<std::string> bytes = read_regular_start(path, kHeadBytes + 1, head.unreadable);
    if (!bytes) return head;
    head.bytes = std::move(*bytes);
    head.cut = head.bytes.size() > kHeadBytes;
    if (head.cut) head.bytes.resize(kHeadBytes);
    return head;
}

bool starts(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool skip_past(std::string_view& text, std::string_view end) {
    std::size_t at = text.find(end);
    if (at == std::string_view::npos) return false;
    text.remove_prefix(at + end.size());
    return true;
}

// A doctype may carry an internal subset in brackets, with '>' of its own inside.
bool skip_doctype(std::string_view& text) {
    std::size_t close = text.find('>'), open = text.find('[');
    if (open < close && !skip_past(text, "]")) return false;
    return skip_past(text, ">");
}

// Past the optional byte-order mark, blanks, XML declaration, processing instructions,
// comments and doctype, the document's first element is <svg. A head that ends inside that
// prologue is taken as SVG: the check reads no further.
bool svg_start(std::string_view text, bool cut) {
    if (starts(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    for (;;) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
        if (text.empty()) return cut;
        bool skipped = false;
        if (starts(text, "<?"))
            skipped = skip_past(text, "?>");
        else if (starts(text, "<!--"))
            skipped = skip_past(text, "-->");
        else if (starts(text, "<!DOCTYPE"))
            skipped = skip_doctype(text);
        else
            break;
        if (!skipped) return cut;
    }
    if (!starts(text, "<svg")) return false;
    if (text.size() == 4) return cut;
    return std::string_view(" \t\r\n/>").find(text[4]) != std::string_view::npos;
}

bool is_kind(const Head& head, FileKind kind) {
    std::string_view b = head.bytes;
    switch (kind) {
        case FileKind::Svg:
            return svg_start(b, head.cut);
        case FileKind::Png:
            return starts(b, "\x89PNG\r\n\x1A\n");
        case FileKind::Wav:
            return starts(b, "RIFF") && b.size() >= 12 && b.substr(8, 4) == "WAVE";
        case FileKind::Midi:
            return starts(b, "MThd");
    }
    return false;
}

struct KindNames {
    FileKind kind;
    const char* ending;
    const char* expected;  // what a file of the kind holds, for the message
    const char* holding;   // what a file found to be of the kind is
};

// In the order of FileKind.
constexpr KindNames kKinds[] = {
    {FileKind::Svg, ".svg",
     "SVG art (an <svg element, after an optional XML declaration and comments)", "an SVG file"},
    {FileKind::Png, ".png", "PNG art (starting with the PNG signature)", "a PNG file"},
    {FileKind::Wav, ".wav", "a WAV sound (starting RIFF....WAVE)", "a WAV file"},
    {FileKind::Midi, ".mid", "MIDI music (starting MThd)", "a MIDI file"},
};

const KindNames& names(FileKind kind) {
    return kKinds[int(kind)];
}

std::optional<FileKind> kind_by_name(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".midi") ext = ".mid";
    for (const KindNames& k : kKinds)
        if (ext == k.ending) return k.kind;
    return std::nullopt;
}

// What the first bytes show instead, to tell a misnamed file from a broken one.
std::string what_it_holds(const Head& head) {
    if (!head.unreadable.empty()) return "; it cannot be read: " + head.unreadable;
    if (head.bytes.empty()) return "; it is empty";
    for (const KindNames& k : kKinds)
        if (is_kind(head, k.kind)) return std::string("; it is ") + k.holding;
    return "";
}

}  // namespace

std::string wrong_file_kind(const std::string& path, const std::string& shown,
                            std::initializer_list<FileKind> accepted) {
    std::optional<FileKind> named = kind_by_name(path);
    if (!named || std::find(accepted.begin(), accepted.end(), *named) == accepted.end()) {
        std::string endings;
        for (FileKind k : accepted)
            endings += std::string(endings.empty() ? "" : " or ") + names(k).ending;
        return "a file ending " + endings + "; " + shown + " does not";
    }
    Head head = read_head(path);
    if (is_kind(head, *named)) return "";
    return shown + " to be " + names(*named).expected + what_it_holds(head);
}

}  // namespace assets
