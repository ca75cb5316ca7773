// An object with a static constructor: the check of the product's objects must refuse it.
int ComputedAtStartUp();
int startUpValue = ComputedAtStartUp();
