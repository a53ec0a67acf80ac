#pragma once

#include "zoravel/AnaBase.h"

namespace zoravel {

/// What the zone marker and the area object both answer to the host's five questions.
class TAnaFixedAnswers : public TAnaBase {
public:
    int32_t AnaOp0() final { return 0; }
    bool AnaOp1() final { return true; }
    bool AnaOp2() final { return true; }
    int32_t AnaOp3() final { return 0; }
    bool AnaOp4() final { return true; }
};

} // namespace zoravel
