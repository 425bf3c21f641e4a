#include "platform/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Characters every screen of the game shows; a face that lacks them would draw boxes.
constexpr FcChar32 kProbeChars[] = {0x6218, 0x6597, 0x91d1, 0x5e01, 0x6280, 0x80fd};

bool coversChinese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch ||
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn")) != FcLangEqual) {
        return false;
    }
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : kProbeChars) {
        if (!FcCharSetHasChar(chars, c)) return false;
    }
    return true;
}

// SDL_ttf reads TrueType and OpenType outlines; bitmap-only formats are of no use at every size.
bool outlineFont(FcPattern* font) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

}  // namespace

namespace {

std::optional<FontFace> search() {
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
        if (!outlineFont(font) || !coversChinese(font)) continue;
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        std::string path = reinterpret_cast<const char*>(file);
        auto data = readFontFile(path);
        if (!data) continue;
        return FontFace{std::move(path), index, std::move(data)};
    }
    return std::nullopt;
}

}  // namespace

// Nothing else in the game uses fontconfig, so its configuration is released once the face is known.
std::optional<FontFace> findChineseFont() {
    if (!FcInit()) return std::nullopt;
    std::optional<FontFace> face = search();
    FcFini();
    return face;
}

}  // namespace platform
