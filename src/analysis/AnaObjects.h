// Walks over the host's lists.
#pragma once

#include "zoravel/AnaBase.h"

namespace zoravel {

/// Every image, shown or not, in the order of the list.
template <class TVisitor>
void ForEachImage(const TList& Images, TVisitor Visit)
{
    for (int32_t position = 0, count = Images.Count(); position < count; ++position)
        Visit(*Images.Item(position));
}

template <class TPredicate>
bool HasAnaObject(const TImageRec& Image, TPredicate Matches)
{
    for (int32_t index = 0, count = Image.AnaObjects->Count(); index < count; ++index)
        if (Matches(*Image.AnaObjects->Item(index)))
            return true;
    return false;
}

/// From every image. The lists destroy what is removed.
template <class TPredicate>
void RemoveAnaObjects(const TList& Images, TPredicate Matches)
{
    ForEachImage(Images, [&](const TImageRec& Image) {
        // From the end, so that the indices still to come stay valid.
        for (int32_t index = Image.AnaObjects->Count() - 1; index >= 0; --index)
            if (TAnaBase* object = Image.AnaObjects->Item(index); Matches(*object))
                Image.AnaObjects->Remove(object);
    });
}

} // namespace zoravel
