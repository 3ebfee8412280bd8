// zeda-pack: the compact binary forms of the astrometric catalogues made from
// their text files, in the layouts the readers read (catalog/
// astrometric_layouts.h): one binary file of 15-byte records ("SAO.BIN": 14)
// laid out on the catalogue's zone table, and/or one zone file per zone.
// Zones of a partial catalogue are filled up to the next zone's table start
// with records no field selects, placed before the zone's stars.
#pragma once
#include <string>

enum PackForms { kPackSingle = 1, kPackZones = 2, kPackBoth = 3 };

// Packs the catalogue kind ("ppm", "sao", "saoj2000" or "acrs") from the text
// files in directory inDir into outDir. Returns 0 when every output was
// written; 2 for a fault in the input (nothing written), 3 when an output
// could not be written (nothing left behind). report receives the per-zone
// lines, error the reason of a failure.
int pack_catalogue(const std::string& kind, const std::string& inDir, const std::string& outDir, PackForms forms,
                   std::string* report, std::string* error);
