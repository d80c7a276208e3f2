#pragma once
// Installs the report header's logo reader: the picture is read in the format of its file's
// extension, with white as its transparent colour.

void InstallLogoImages();
