#pragma once
// The interface languages. The number is what the store keeps under
// "Localize" and the column of a translation row.
enum class LocalizeType { EN = 0, KR = 1, JP = 2, VN = 3 };
