/*
 * Gives each job its own print dialog, which holds its pages.
 */
#include "platform/wnd/PrintInfo.h"

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>(FALSE)) {}

CPrintInfo::~CPrintInfo() = default;
