/*
 * Checks run-time class information, creation through class references and the Assign protocol.
 * Local classes declare themselves with SK_CLASS in the body and SK_CLASS_IMPL outside it, forming
 * a short chain and one abstract branch for the tests to query.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/Persistent.h"

#include <gtest/gtest.h>

#include <memory>

namespace object_test {

class TShape : public TPersistent {
  SK_CLASS(TShape, TPersistent)
 public:
  int Size = 0;
  // Copies from a TShape or a descendant. Anything else goes to the base, which raises; a null
  // source takes the same path, because dynamic_cast of null yields null.
  void Assign(TPersistent* Source) override {
    if (auto* s = dynamic_cast<TShape*>(Source)) {
      Size = s->Size;
      return;
    }
    inherited::Assign(Source);
  }
};
SK_CLASS_IMPL(TShape)

class TCircle : public TShape {
  SK_CLASS(TCircle, TShape)
};
SK_CLASS_IMPL(TCircle)

class TAbstractThing : public TPersistent {
  SK_CLASS(TAbstractThing, TPersistent)
 public:
  virtual void Pure() = 0;
};
SK_CLASS_IMPL(TAbstractThing)

}  // namespace object_test
using namespace object_test;

TEST(Object, ClassInformationFollowsInheritance) {
  TCircle circle;
  EXPECT_EQ("TCircle", circle.ClassName());
  EXPECT_EQ(TShape::StaticClass(), circle.ClassParent());
  EXPECT_TRUE(circle.InheritsFrom(TShape::StaticClass()));
  EXPECT_TRUE(circle.InheritsFrom(TObject::StaticClass()));
  EXPECT_TRUE(circle.Is<TPersistent>());
  TShape shape;
  EXPECT_FALSE(shape.InheritsFrom(TCircle::StaticClass()));
}

TEST(Object, ClassReferencesCreateInstancesUnlessAbstract) {
  TClass ref = TCircle::StaticClass();
  std::unique_ptr<TObject> made(ref->Create());
  // The object has the class the reference stands for, although Create returns it as a TObject
  // pointer.
  EXPECT_EQ(ref, made->ClassType());
  EXPECT_FALSE(TAbstractThing::StaticClass()->CanCreate());
  EXPECT_THROW(TAbstractThing::StaticClass()->Create(), EInvalidOperation);
}

TEST(Persistent, AssignCopiesOrRaisesTheStandardError) {
  TShape a, b;
  a.Size = 5;
  b.Assign(&a);
  EXPECT_EQ(5, b.Size);
  // TPersistent itself has no copying to offer, so even a valid source ends in the error, which
  // names the source class first and the target second.
  TPersistent plain;
  try {
    plain.Assign(&a);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ("Cannot assign a TShape to a TPersistent.", e.Message());
  }
  try {
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ("Cannot assign a nil to a TShape.", e.Message());
  }
}
