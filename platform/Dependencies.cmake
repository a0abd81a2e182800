# Libraries of the drawing layer: FreeType and fontconfig for text, libpng, libjpeg and
# giflib for pictures. All come from the Debian packages listed in scripts/deps.sh.
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)

target_link_libraries(tavrin_platform PRIVATE
  Freetype::Freetype Fontconfig::Fontconfig PNG::PNG JPEG::JPEG GIF::GIF)
