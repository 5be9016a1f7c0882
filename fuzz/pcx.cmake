# The PCX reader of import.xqz, with the bitmap writer behind it.
marlinde_add_fuzzer(fuzz_pcx SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_pcx.cpp
  ${top}/pictureconv/PcxDecoder.cpp
  ${top}/pictureconv/BmpWriter.cpp)
