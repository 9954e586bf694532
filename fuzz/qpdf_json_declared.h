// Included before every C++ file of the fuzz build (clang).
//
// qpdf's JSON.hh declares, inside class JSON, value classes with defaulted
// virtual destructors over std::vector<JSON>. Under C++20, clang defines such
// a destructor where it is declared, while JSON is still incomplete, and
// libstdc++'s constexpr vector destructor then refuses the incomplete type:
// every file including a qpdf header fails (clang 14 and 16 alike; g++
// defers the definition and is fine). Nothing here uses qpdf's JSON, so the
// fuzz build stops JSON.hh from being read and declares the class only.
#pragma once

#define JSON_HH
class JSON;
