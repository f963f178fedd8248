// svg-render: draws an SVG at a square size into a PNG, with the same rasteriser the game draws
// its art with (SDL_image). The build makes the icon's PNG sizes with it.
//   svg-render IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: svg-render IN.svg OUT.png SIZE\n");
    return 2;
  }
  const std::string in = argv[1];
  const std::string out = argv[2];
  char* end = nullptr;
  const long size = std::strtol(argv[3], &end, 10);
  if (!end || *end != '\0' || size < 1 || size > 4096) {
    std::fprintf(stderr, "svg-render: SIZE must be 1 to 4096, not %s\n", argv[3]);
    return 2;
  }
  SDL_RWops* file = SDL_RWFromFile(in.c_str(), "rb");
  if (!file) {
    std::fprintf(stderr, "svg-render: cannot read %s: %s\n", in.c_str(), SDL_GetError());
    return 1;
  }
  SDL_Surface* picture = IMG_LoadSizedSVG_RW(file, static_cast<int>(size), static_cast<int>(size));
  SDL_RWclose(file);
  if (!picture) {
    std::fprintf(stderr, "svg-render: %s is not a drawing SDL_image can read: %s\n", in.c_str(), IMG_GetError());
    return 1;
  }
  // Written beside the target and renamed over it, so a broken run never leaves half a file.
  const std::string part = out + ".part";
  const int saved = IMG_SavePNG(picture, part.c_str());
  SDL_FreeSurface(picture);
  if (saved != 0 || std::rename(part.c_str(), out.c_str()) != 0) {
    std::fprintf(stderr, "svg-render: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    std::remove(part.c_str());
    return 1;
  }
  return 0;
}
