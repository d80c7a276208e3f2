#pragma once
// The sections of a multi-section stem, bottom section first; owns them.

#include "framework/model/ModelCollection.h"
#include "model/wall/StemPiece.h"

class CStemPieceCollection : public CModelCollection<CStemPiece> {
public:
    CStemPiece* operator[](INT_PTR index) const { return GetAt(index); }
};
