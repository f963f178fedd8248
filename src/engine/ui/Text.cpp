/*
 * Rasterises a string with SDL_ttf into one texture and draws that texture aligned in the
 * rectangle. The text is parsed into coloured runs, cut into measured pieces, broken into lines
 * and then composited glyph by glyph. Rebuild does this at draw time, and only when the Key of
 * inputs differs from the last one. Layout works in pixels; the finished texture's size and
 * padding are kept in canvas units, divided by the pixel scale.
 */
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

FontScript g_defaultScript = FontScript::Japanese;

// ---- UTF-8 ----

// The code point at `i` (advancing `i`); U+FFFD for a broken sequence.
char32_t Next(const std::string& s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length. For E3 81 82 it is 3, and the payload bits 3, 1 and 2 join to
  // U+3042. A stray continuation byte gives 0.
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
  // A broken or cut-off sequence advances one byte only, so callers' loops keep moving and pick up
  // again at the next valid lead byte.
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xfffd;
  }
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto cont = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cont >> 6) != 0x2) {
      ++i;
      return 0xfffd;
    }
    c = (c << 6) | (cont & 0x3f);
  }
  i += static_cast<size_t>(len);
  return c;
}

// The reverse of Next: U+3042 is written as E3 81 82. Pieces are rebuilt through it, so a broken
// byte reaches SDL_ttf as an encoded U+FFFD.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// Scripts written without spaces: a line may break before and after each character.
bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11ff) || (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xa960 && c <= 0xa97f) ||
         (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) ||
         (c >= 0xff00 && c <= 0xffef) || c >= 0x20000;
}

// Closing marks and small kana never start a line; opening brackets never end one.
bool NoBreakBefore(char32_t c) {
  static const char32_t kList[] = {U'、', U'。', U'，', U'．', U'・', U'：', U'；', U'！', U'？', U'）', U'」', U'』',
                                   U'】', U'〕', U'〉', U'》', U'ー', U'々', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ',
                                   U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ',
                                   U'ョ', U'ヮ', U'ヵ', U'ヶ', U'〜', U'…', U'‥', U'］', U'｝', U'％', U',', U'.',
                                   U'!', U'?', U':', U';', U')', U']', U'}', U'%'};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

bool NoBreakAfter(char32_t c) {
  static const char32_t kList[] = {U'（', U'「', U'『', U'【', U'〔', U'〈', U'《', U'［', U'｛', U'(', U'[', U'{'};
  return std::find(std::begin(kList), std::end(kList), c) != std::end(kList);
}

// The wide space 0x3000 also lies inside the IsCjk ranges, so callers have to rule out spaces
// before they treat a character as CJK.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// ---- rich text ----

struct Run {
  std::string text;
  Color color;
};

// Takes a colour name in lower case or # with 6 or 8 hex digits in either case, with or without
// quotes. Returns false and leaves `out` alone on anything else.
bool ParseHexColor(std::string v, Color& out) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1);
  if (!v.empty() && (v.back() == '"' || v.back() == '\'')) v.pop_back();
  static const struct {
    const char* name;
    Color color;
  } kNames[] = {{"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
                {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()}};
  for (const auto& n : kNames)
    if (v == n.name) {
      out = n.color;
      return true;
    }
  if (v.empty() || v[0] != '#') return false;
  v = v.substr(1);
  if (v.size() != 6 && v.size() != 8) return false;
  // Alpha starts at 255 for the six-digit form: #ff8000 gives 255, 128, 0, 255.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t k = 0; k < v.size() / 2; ++k) {
    int value = 0;
    for (int j = 0; j < 2; ++j) {
      const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(v[k * 2 + static_cast<size_t>(j)])));
      int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
      if (d < 0) return false;
      value = value * 16 + d;
    }
    bytes[k] = static_cast<uint8_t>(value);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

// Splits rich text into runs of one colour; `coloured` tells whether any tag set a colour.
std::vector<Run> ParseRuns(const std::string& s, bool rich, Color base, bool& coloured) {
  std::vector<Run> runs;
  // The base colour stays at the bottom of the stack, so stack.back() is valid even after a
  // closing tag too many.
  std::vector<Color> stack{base};
  coloured = false;
  std::string current;
  // Takes the colour on top of the stack, so it has to run before a tag pushes or pops one.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({current, stack.back()});
    current.clear();
  };
  for (size_t i = 0; i < s.size();) {
    if (rich && s[i] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string::npos) {
        const std::string tag = s.substr(i + 1, close - i - 1);
        Color c;
        bool known = true;
        if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
          flush();
          stack.push_back(c);
          coloured = true;
        } else if (tag == "/color") {
          flush();
          if (stack.size() > 1) stack.pop_back();
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
                   tag.rfind("size=", 0) == 0) {
          // Kept out of the text; one face and size per text.
        } else {
          // Unknown tags stay in the text. Only the '<' is copied before the scan goes on, so in
          // "a < b <i>" the real tag after it is still found.
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Copying single bytes is fine for UTF-8, as '<' never occurs inside a multi-byte character.
    current += s[i];
    ++i;
  }
  flush();
  return runs;
}

// ---- layout ----

struct Piece {
  std::string text;
  // Index into the runs the piece was cut from, which gives its colour when it is drawn.
  int run = 0;
  float width = 0;
  enum Kind { Word, Space, Newline } kind = Word;
  // Whether a line may start with this piece. BreakLines looks for such pieces when it has to go
  // back.
  bool breakBefore = true;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;  // without trailing spaces
};

float Measure(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// Cuts the runs into words, stretches of spaces, single CJK characters and newlines. "Hello 世界。"
// becomes "Hello", " ", "世", "界" and "。", where the last may not start a line.
std::vector<Piece> Tokenise(const std::vector<Run>& runs, TTF_Font* f) {
  std::vector<Piece> out;
  char32_t prev = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    for (size_t i = 0; i < s.size();) {
      const char32_t c = Next(s, i);
      // Skipped without touching `prev`, so CR LF counts as one newline.
      if (c == U'\r') continue;
      if (c == U'\n') {
        out.push_back({"", static_cast<int>(r), 0, Piece::Newline, true});
        prev = c;
        continue;
      }
      const bool space = IsSpace(c);
      const bool cjk = IsCjk(c) && !space;
      const Piece::Kind kind = space ? Piece::Space : Piece::Word;
      const bool prevCjk = IsCjk(prev) && !IsSpace(prev);
      // A piece never crosses a run, so it has one colour. A word that changes colour becomes two
      // pieces, and the second gets breakBefore false to hold them together.
      bool joins = !out.empty() && out.back().run == static_cast<int>(r) && out.back().kind == kind && !cjk &&
                   !prevCjk && prev != U'\n';
      if (joins) {
        Append(out.back().text, c);
        prev = c;
        continue;
      }
      Piece p;
      p.run = static_cast<int>(r);
      p.kind = kind;
      Append(p.text, c);
      if (space) {
        p.breakBefore = false;
      } else if (out.empty() || prev == U'\n') {
        p.breakBefore = true;
      } else if (NoBreakBefore(c) || NoBreakAfter(prev)) {
        p.breakBefore = false;
      } else {
        // After a space, around CJK characters; not inside a word that changes colour.
        p.breakBefore = IsSpace(prev) || cjk || prevCjk;
      }
      out.push_back(std::move(p));
      prev = c;
    }
  }
  // Widths are taken once the pieces are whole, because kerning can make a word narrower or wider
  // than its characters added up.
  for (Piece& p : out)
    if (p.kind != Piece::Newline) p.width = Measure(f, p.text);
  return out;
}

// Trailing spaces do not count, so they do not push a centred or right-aligned line to the side.
float ContentWidth(const std::vector<Piece>& pieces) {
  size_t end = pieces.size();
  while (end > 0 && pieces[end - 1].kind == Piece::Space) --end;
  float w = 0;
  for (size_t i = 0; i < end; ++i) w += pieces[i].width;
  return w;
}

// Fills lines greedily: pieces collect in `cur` until the next word would pass maxWidth, then
// `commit` closes the line. With a limit of 100, a word of 30 after 80 goes to the next line.
// Without `wrap` only newlines end a line.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, bool wrap, float maxWidth, TTF_Font* f) {
  std::vector<Line> lines;
  std::vector<Piece> cur;
  float curWidth = 0;
  bool wrapped = false;
  // `wrapped` remembers how the last line ended: spaces at the start of a line are dropped after a
  // wrap but kept as an indent after a real newline.
  auto commit = [&](bool byWrap) {
    while (!cur.empty() && byWrap && cur.back().kind == Piece::Space) cur.pop_back();
    Line line;
    line.width = ContentWidth(cur);
    line.pieces = std::move(cur);
    lines.push_back(std::move(line));
    cur.clear();
    curWidth = 0;
    wrapped = byWrap;
  };
  auto hasContent = [&] {
    for (const Piece& p : cur)
      if (p.kind == Piece::Word) return true;
    return false;
  };
  for (const Piece& p : pieces) {
    if (p.kind == Piece::Newline) {
      commit(false);
      continue;
    }
    if (p.kind == Piece::Space) {
      if (cur.empty() && wrapped) continue;  // a wrapped line starts at its first word
      cur.push_back(p);
      curWidth += p.width;
      continue;
    }
    // Needs a word on the line already, or an indent before a long word would be left behind as a
    // blank line. The 0.01 absorbs float rounding in the summed widths.
    if (wrap && hasContent() && curWidth + p.width > maxWidth + 0.01f) {
      if (p.breakBefore) {
        commit(true);
      } else {
        // Go back to the last place a line may break (a word in two colours, a closing mark).
        size_t k = cur.size();
        while (k > 0 && !(cur[k - 1].breakBefore && cur[k - 1].kind == Piece::Word)) --k;
        // The piece at k - 1 is where the new line starts. With k at 1 that is already the first
        // piece, and with 0 there is no such place, so the line runs over its limit instead.
        if (k > 1) {
          std::vector<Piece> rest(cur.begin() + static_cast<long>(k - 1), cur.end());
          cur.resize(k - 1);
          commit(true);
          // The commit has reset curWidth, so the pieces carried over have to be counted again.
          for (Piece& q : rest) {
            cur.push_back(q);
            curWidth += q.width;
          }
        }
      }
    }
    // A width of zero leaves the word whole; otherwise each character would get its own line.
    if (wrap && !hasContent() && p.width > maxWidth + 0.01f && maxWidth > 0) {
      // A word longer than the line: break it between characters.
      std::string part;
      float partWidth = 0;
      for (size_t i = 0; i < p.text.size();) {
        std::string ch;
        Append(ch, Next(p.text, i));
        const float w = Measure(f, part + ch);
        // Each part takes at least one character, even one wider than the line. With a limit of 25
        // and characters 10 wide, "abcde" gives "ab", "cd" and "e".
        if (!part.empty() && curWidth + w > maxWidth + 0.01f) {
          cur.push_back({part, p.run, partWidth, Piece::Word, true});
          commit(true);
          part.clear();
        }
        part += ch;
        partWidth = Measure(f, part);
      }
      // The remainder stays on the open line, so the next word can follow it there.
      if (!part.empty()) {
        cur.push_back({part, p.run, partWidth, Piece::Word, true});
        curWidth += partWidth;
      }
      continue;
    }
    cur.push_back(p);
    curWidth += p.width;
  }
  // Empty input still gives one empty line, and a text that ends in a newline gets an empty last
  // line.
  if (!cur.empty() || lines.empty() || !pieces.empty()) commit(false);
  return lines;
}

struct Layout {
  std::vector<Line> lines;
  float width = 0;   // longest line, pixels
  float height = 0;  // pixels
  float lineSkip = 0;
  float fontHeight = 0;
};

Layout DoLayout(const std::vector<Run>& runs, TTF_Font* f, bool wrap, float wrapWidth, float lineSpacing) {
  Layout l;
  l.lines = BreakLines(Tokenise(runs, f), wrap, wrapWidth, f);
  l.fontHeight = static_cast<float>(TTF_FontHeight(f));
  l.lineSkip = static_cast<float>(TTF_FontLineSkip(f)) * lineSpacing;
  for (const Line& line : l.lines) l.width = std::max(l.width, line.width);
  // Line spacing stretches only the steps between lines, not the first line: 3 lines of font
  // height 20 with a skip of 24 are 20 + 2 * 24 = 68 high.
  l.height = l.lines.empty() ? 0 : l.fontHeight + l.lineSkip * static_cast<float>(l.lines.size() - 1);
  return l;
}

// Reads the pixel as 32 bits, so the surface must have 4 bytes per pixel. In ARGB8888 the alpha is
// the top byte and needs no call into SDL.
uint8_t Coverage(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  const Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
  if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return static_cast<uint8_t>(px >> 24);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  return a;
}

// Lays glyph coverage (white text from SDL_ttf) in `color` over the RGBA32 target at (x, y).
void Composite(SDL_Surface* dst, SDL_Surface* glyphs, int x0, int y0, Color color) {
  if (!glyphs) return;
  if (SDL_MUSTLOCK(glyphs)) SDL_LockSurface(glyphs);
  const float cr = Mathf::Clamp01(color.r), cg = Mathf::Clamp01(color.g), cb = Mathf::Clamp01(color.b);
  const float ca = Mathf::Clamp01(color.a);
  for (int y = 0; y < glyphs->h; ++y) {
    const int ty = y0 + y;
    // Rows and columns outside the target are skipped, so glyphs that reach past the edge are cut
    // off there.
    if (ty < 0 || ty >= dst->h) continue;
    auto* row = static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch;
    for (int x = 0; x < glyphs->w; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= dst->w) continue;
      const uint8_t cov = Coverage(glyphs, x, y);
      if (cov == 0) continue;
      uint8_t* p = row + tx * 4;
      const float sa = cov / 255.0f * ca;
      const float da = p[3] / 255.0f;
      const float oa = sa + da * (1.0f - sa);
      if (oa <= 0) continue;
      // The target holds straight, not premultiplied, colour, hence the division by the resulting
      // alpha. White at coverage 128 over opaque black gives 128 and stays opaque.
      auto mix = [&](float s, uint8_t d) {
        const float v = (s * sa + d / 255.0f * da * (1.0f - sa)) / oa;
        return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
      };
      p[0] = mix(cr, p[0]);
      p[1] = mix(cg, p[1]);
      p[2] = mix(cb, p[2]);
      p[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
  }
  if (SDL_MUSTLOCK(glyphs)) SDL_UnlockSurface(glyphs);
}

}  // namespace

FontScript Text::defaultScript() { return g_defaultScript; }
void Text::SetDefaultScript(FontScript script) { g_defaultScript = script; }

// Uses the same parser as drawing, so exactly the tags that drawing hides are removed and unknown
// ones stay.
std::string Text::StripRichText(const std::string& text) {
  bool coloured;
  std::string out;
  for (const Run& r : ParseRuns(text, true, Color::white(), coloured)) out += r.text;
  return out;
}

float Text::PixelScale() const {
  const Canvas* c = canvas();
  const float s = c ? c->currentScaleFactor() : 1.0f;
  // Never returns zero or less, as the preferred sizes are divided by it.
  return s > 0.01f ? s : 1.0f;
}

// A font file, when set, wins over the built-in face and its script.
std::shared_ptr<Font> Text::LoadFont(int pixelSize, int outline) const {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  if (!fontFile.empty()) return Resources::LoadFontFile(fontFile, pixelSize, fontFileIndex, outline);
  return Resources::LoadFont(font, pixelSize, script.value_or(g_defaultScript), outline);
}

// Gathers what the raster depends on. A new property that changes the pixels has to be added here
// too, or Rebuild will keep the old texture.
Text::Key Text::MakeKey(float pixelScale) const {
  Key k;
  k.text = text_;
  k.face = static_cast<int>(font);
  k.script = static_cast<int>(script.value_or(g_defaultScript));
  k.size = fontSize;
  k.minSize = resizeTextForBestFit ? resizeTextMinSize : 0;
  k.maxSize = resizeTextForBestFit ? resizeTextMaxSize : 0;
  k.alignment = static_cast<int>(alignment);
  k.hWrap = static_cast<int>(horizontalOverflow);
  k.vWrap = static_cast<int>(verticalOverflow);
  k.fileIndex = fontFileIndex;
  k.file = fontFile;
  k.rich = supportRichText;
  k.bestFit = resizeTextForBestFit;
  k.lineSpacing = lineSpacing;
  k.pixelScale = pixelScale;
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  const bool sizeMatters = resizeTextForBestFit || horizontalOverflow == HorizontalWrapMode::Wrap;
  // Width and height stay 0 where they have no effect on the raster, so resizing the rectangle of
  // an overflowing text does not rebuild it.
  k.width = sizeMatters ? r.width : 0;
  k.height = resizeTextForBestFit || verticalOverflow == VerticalWrapMode::Truncate ? r.height : 0;
  const Outline* outline = GetComponent<Outline>();
  const bool hasOutline = outline && outline->enabled() && outline->width() > 0;
  k.outline = hasOutline ? outline->width() : 0;
  k.outlineColor = hasOutline ? outline->effectColor : Color::clear();
  bool coloured = false;
  if (supportRichText && text_.find('<') != std::string::npos) ParseRuns(text_, true, Color::white(), coloured);
  // Colours are baked into the pixels only when runs differ; otherwise `color` tints at draw time.
  const Color c = color();
  // Alpha is left at 1, so fading `color` out does not rebuild the texture. A plain red text is
  // rastered white and tinted red; with an outline it is rastered red.
  k.baked = coloured || hasOutline ? Color{c.r, c.g, c.b, 1} : Color::white();
  return k;
}

void Text::Rebuild(float ps) {
  Key key = MakeKey(ps);
  if (key_ && *key_ == key) return;
  // Stored before the work starts, so a text that ends without a texture is not tried again on
  // each draw until an input changes.
  key_ = key;
  ++rebuilds_;
  texture_.reset();
  lineCount_ = 0;
  texWidth_ = texHeight_ = 0;
  if (text_.empty()) return;
  bool coloured = false;
  const std::vector<Run> runs = ParseRuns(text_, supportRichText, key.baked, coloured);
  bakedColours_ = !(key.baked == Color::white()) || coloured;
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  const float wrapPx = key.width * ps;
  const float heightPx = key.height * ps;
  // A visible outline keeps at least one pixel: width 1 at scale 0.4 would otherwise round to 0.
  const int outlinePx = key.outline > 0 ? std::max(1, static_cast<int>(std::lround(key.outline * ps))) : 0;

  int size = fontSize;
  if (resizeTextForBestFit) {
    // The largest size whose lines fit the rectangle both ways.
    int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize));
    int hi = std::max(lo, resizeTextMaxSize);
    int best = lo;
    // Binary search over sizes in canvas units, each measured at its pixel size. Between 10 and 40
    // it tries 25 first, then 33 if that fits. If none fits, `best` stays at the smallest size.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      auto f = LoadFont(static_cast<int>(std::lround(mid * ps)), 0);
      if (!f) break;
      const Layout l = DoLayout(runs, f->ttf(), wrap, wrapPx, lineSpacing);
      const bool fits = l.height <= heightPx + 0.5f && l.width <= wrapPx + 0.5f;
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = best;
  }
  sizeUsed_ = size;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(size * ps)));
  auto fill = LoadFont(pixelSize, 0);
  if (!fill) return;
  std::shared_ptr<Font> stroke = outlinePx > 0 ? LoadFont(pixelSize, outlinePx) : nullptr;
  Layout l = DoLayout(runs, fill->ttf(), wrap, wrapPx, lineSpacing);
  // With 70 pixels of height, font height 20 and skip 24, (70 - 20) / 24 rounds down to 2, so 3
  // lines fit. The 1e-3 keeps a line that fits exactly from being lost to rounding.
  if (verticalOverflow == VerticalWrapMode::Truncate && l.lines.size() > 1) {
    // Lines that do not fit are dropped; the first one always shows.
    const size_t fit = heightPx >= l.fontHeight
                           ? static_cast<size_t>(std::floor((heightPx - l.fontHeight) / l.lineSkip + 1e-3f)) + 1
                           : 1;
    if (fit < l.lines.size()) {
      l.lines.resize(fit);
      // The longest line may be among those dropped, so the width is taken again from the lines
      // that are left.
      l.width = 0;
      for (const Line& line : l.lines) l.width = std::max(l.width, line.width);
      l.height = l.fontHeight + l.lineSkip * static_cast<float>(l.lines.size() - 1);
    }
  }
  lineCount_ = static_cast<int>(l.lines.size());
  const int w = static_cast<int>(std::ceil(l.width)) + 2 * outlinePx;
  const int h = static_cast<int>(std::ceil(l.height)) + 2 * outlinePx;
  // A text of nothing but spaces, or a raster over 8192 pixels on a side, leaves texture_ empty
  // and DrawGraphic draws nothing.
  if (l.width <= 0 || w < 1 || h < 1 || w > 8192 || h > 8192) return;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target) return;
  std::memset(target->pixels, 0, static_cast<size_t>(target->pitch) * static_cast<size_t>(h));
  const float hfrac = HorizontalFraction(alignment);
  const SDL_Color white{255, 255, 255, 255};
  // Every outline first, then every fill over them: the two share one open face, and each switch
  // between them costs the face its glyph cache.
  for (int pass = stroke ? 0 : 1; pass < 2; ++pass) {
    const Font& font = pass == 0 ? *stroke : *fill;
    for (size_t i = 0; i < l.lines.size(); ++i) {
      const Line& line = l.lines[i];
      // Rounded from the line's index each time, so rounding errors do not add up down the text.
      const int y = static_cast<int>(std::lround(l.lineSkip * static_cast<float>(i)));
      // Aligns the line within the text block only; DrawGraphic places the block in the rectangle
      // by the same fraction.
      float x = (l.width - line.width) * hfrac;
      for (const Piece& p : line.pieces) {
        if (p.kind == Piece::Word) {
          const int px = static_cast<int>(std::lround(x));
          SDL_Surface* s = TTF_RenderUTF8_Blended(font.ttf(), p.text.c_str(), white);
          if (pass == 0) {
            Composite(target, s, px, y, key.outlineColor);
          } else {
            // An outlined glyph bitmap is larger by the outline on each side, so the fill is moved
            // in by that much to sit in its middle.
            Composite(target, s, px + outlinePx, y + outlinePx, runs[static_cast<size_t>(p.run)].color);
          }
          // A failed render gives null, which both Composite and SDL_FreeSurface accept; that word
          // is left out and the rest still drawn.
          SDL_FreeSurface(s);
        }
        // Spaces are not rendered but still move x on.
        x += p.width;
      }
    }
  }
  texture_ = Texture::FromSurface(target, "Text");
  padding_ = static_cast<float>(outlinePx) / ps;
  texWidth_ = static_cast<float>(w) / ps;
  texHeight_ = static_cast<float>(h) / ps;
}

// The widest line with no wrapping, so only newlines break it. Measured at fontSize, even when
// best fit would choose another size.
float Text::preferredWidth() const {
  const float ps = PixelScale();
  if (auto f = LoadFont(static_cast<int>(std::lround(fontSize * ps)), 0)) {
    bool coloured;
    const Layout l = DoLayout(ParseRuns(text_, supportRichText, Color::white(), coloured), f->ttf(), false, 0, lineSpacing);
    return l.width / ps;
  }
  return 0;
}

// Wraps at the rectangle's present width, so the width has to be set before this is asked.
float Text::preferredHeight() const {
  const float ps = PixelScale();
  if (auto f = LoadFont(static_cast<int>(std::lround(fontSize * ps)), 0)) {
    const RectTransform* rt = rectTransform();
    const float wrapPx = (rt ? rt->rect().width : 0) * ps;
    bool coloured;
    const Layout l = DoLayout(ParseRuns(text_, supportRichText, Color::white(), coloured), f->ttf(),
                              horizontalOverflow == HorizontalWrapMode::Wrap, wrapPx, lineSpacing);
    return l.height / ps;
  }
  return 0;
}

void Text::DrawGraphic(Graphics& g, const UiDrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rebuild(ctx.pixelScale);
  if (!texture_) return;
  // With baked colours the RGB of `color` is already in the pixels, and tinting with it again
  // would darken them; only its alpha and the cross-fade are applied.
  Color tint = bakedColours_ ? crossFadeColor() * Color{1, 1, 1, color().a} : drawColor();
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  const Rect r = rt->rect();
  const float pad = padding_;
  const float blockW = texWidth_ - 2 * pad;
  const float blockH = texHeight_ - 2 * pad;
  // The padding is left out of the alignment, so adding an outline does not shift the letters. A
  // block 100 wide, centred in a rectangle of 200, starts 50 from the left, and its outline
  // reaches out beyond that.
  float x = r.x + (r.width - blockW) * HorizontalFraction(alignment) - pad;
  float top = r.yMax() - (r.height - blockH) * VerticalFractionFromTop(alignment) + pad;
  const Matrix4x4& m = rt->localToWorldMatrix();
  // Land on whole output pixels so the 1:1 raster stays sharp.
  const Vector3 a = m.MultiplyPoint({x, top, 0});
  const Vector3 b = m.MultiplyPoint({x + 1, top, 0});
  const Vector2 oa = g.ToOutput({a.x, a.y});
  const Vector2 ob = g.ToOutput({b.x, b.y});
  const float perUnit = (ob - oa).magnitude();
  // Skipped when the text is rotated or scaled to nothing, where moving to whole pixels would not
  // line up the raster or would divide by zero.
  if (perUnit > 0 && std::fabs(ob.y - oa.y) < 1e-3f) {
    x += (std::round(oa.x) - oa.x) / perUnit;
    // Subtracted because output y runs down while local y runs up. The division turns pixels into
    // local units: at 2 pixels per unit, an x of 10.3 moves by -0.15.
    top -= (std::round(oa.y) - oa.y) / perUnit;
  }
  g.DrawTexture(texture_.get(), m, {x, top - texHeight_, texWidth_, texHeight_}, {0, 0, 1, 1}, tint);
}

}  // namespace wobu
